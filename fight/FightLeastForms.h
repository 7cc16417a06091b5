#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "fight/IFightSlots.h"
#include "fight/ISuperpunchController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Least form until AllySlotsController exists. The squad's places stand as bare objects under the ally column,
// one per entry of the slot assignment, so the camera frames the column before it is filled and the raid's
// walk finds each ally's place; no marker is drawn, nothing lights up during a drag and no template loads.
class AllySlotsLeastForm final : public IAllySlotsController {
 public:
  const std::vector<engine::Transform*>& ActiveSlotTransforms() const override;
  engine::Transform* GetSlotTransform(std::int32_t slotIndex) override;
  bool TryGetSlotIndexById(std::int32_t dromakId, std::int32_t& index) const override;
  void Rebuild(const std::vector<std::optional<std::int32_t>>& slotAssignment, const std::vector<DromakCard>&,
               engine::Transform& parent, engine::Vector2 localOrigin, float spacing) override;
  void SetDragHighlight(bool, const DromakCard*, const std::vector<DromakCard>&) override {}
  void HideAll() override { _shownCount = 0; }
  void Clear() override;
  void ReleaseSlotTemplates() override {}

 private:
  engine::Ref<engine::GameObject> _root;
  std::vector<engine::Ref<engine::Transform>> _slots;
  std::map<std::int32_t, std::int32_t> _idToSlotIndex;
  std::size_t _shownCount = 0;
  // Read afresh on each call from the places still alive.
  mutable std::vector<engine::Transform*> _shown;
};

// Least form until EnemySlotsController exists. No markers stand under the enemy column.
class EnemySlotsLeastForm final : public IEnemySlotsController {
 public:
  void Rebuild(const std::vector<DromakCard>&, std::int32_t, engine::Transform&, engine::Vector2, float) override {}
  void HideAll() override {}
  void Clear() override {}
};

// Least form until AllyDragController exists. Allies cannot be dragged between places.
class AllyDragLeastForm final : public IAllyDragInput {
 public:
  void Activate() override {}
  void Deactivate() override {}
  void Track(Fighter&) override {}
  void Untrack(Fighter&) override {}
  void Tick() override {}
};

// Least form until SuperpunchController exists. No superpunch is ever armed, so there is nothing to count or
// cancel.
class SuperpunchLeastForm final : public ISuperpunchController {
 public:
  void ResetForNewFight() override {}
  void OnSuperpunchApplied() override {}
  void OnSuperpunchOwnerDied(Fighter&) override {}
};
