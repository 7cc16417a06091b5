#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/task/Task.h"
#include "fight/IFightSlots.h"
#include "fight/ISuperpunchController.h"

// Least form until AllySlotsController exists. No squad places are drawn: nothing has a slot and every call
// does nothing.
class AllySlotsLeastForm final : public IAllySlotsController {
 public:
  const std::vector<engine::Transform*>& ActiveSlotTransforms() const override { return _none; }
  engine::Transform* GetSlotTransform(std::int32_t) override { return nullptr; }
  bool TryGetSlotIndexById(std::int32_t, std::int32_t&) const override { return false; }
  void Rebuild(const std::vector<std::optional<std::int32_t>>&, const std::vector<DromakCard>&, engine::Transform&,
               engine::Vector2, float) override {}
  void SetDragHighlight(bool, const DromakCard*, const std::vector<DromakCard>&) override {}
  void HideAll() override {}
  void Clear() override {}
  void ReleaseSlotTemplates() override {}

 private:
  std::vector<engine::Transform*> _none;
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
