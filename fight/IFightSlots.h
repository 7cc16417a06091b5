#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "fight/slots/EAllySlotState.h"

namespace engine {
class Transform;
}
class Fighter;
struct DromakCard;

// The squad places under the ally column, as the fight manager drives them.
class IAllySlotsController {
 public:
  virtual ~IAllySlotsController() = default;
  // The swap button of an occupied slot was clicked, with the slot's index.
  virtual engine::Event<std::int32_t>& OnSwapClicked() = 0;
  // The slot views made so far.
  virtual std::int32_t SlotCount() const = 0;
  // The root transforms of the slots that are shown, in slot order; the fight camera frames them.
  virtual const std::vector<engine::Transform*>& ActiveSlotTransforms() const = 0;
  virtual engine::Transform* GetSlotTransform(std::int32_t slotIndex) = 0;
  virtual bool TryGetSlotIndexById(std::int32_t dromakId, std::int32_t& index) const = 0;
  // The shown slot nearest the point in world space, the lower index on a tie; false and -1 when every slot
  // is hidden.
  virtual bool TryGetNearestSlotIndex(engine::Vector3 worldPosition, std::int32_t& index) const = 0;
  // Starts the rebuild and returns at once: the slots change once their templates are there.
  virtual void Rebuild(const std::vector<std::optional<std::int32_t>>& slotAssignment,
                       const std::vector<DromakCard>& selectedCards, engine::Transform& parent,
                       engine::Vector2 localOrigin, float spacing) = 0;
  // Lights the free places up while an ally is dragged (`draggedCard` the one held, none when unknown), and
  // puts them back once it is dropped.
  virtual void SetDragHighlight(bool active, const DromakCard* draggedCard,
                                const std::vector<DromakCard>& selectedCards) = 0;
  // An index out of range is ignored.
  virtual void SetState(std::int32_t slotIndex, EAllySlotState state) = 0;
  virtual void HideAll() = 0;
  virtual void Clear() = 0;
  // Gives the loaded slot templates back once the fight content is released.
  virtual void ReleaseSlotTemplates() = 0;
};

// The markers under the enemy column.
class IEnemySlotsController {
 public:
  virtual ~IEnemySlotsController() = default;
  virtual void Rebuild(const std::vector<DromakCard>& enemyCards, std::int32_t teamSize, engine::Transform& parent,
                       engine::Vector2 localOrigin, float spacing) = 0;
  virtual void HideAll() = 0;
  virtual void Clear() = 0;
};

// Dragging allies between squad places before the fight starts.
class IAllyDragInput {
 public:
  virtual ~IAllyDragInput() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  virtual void Track(Fighter& fighter) = 0;
  virtual void Untrack(Fighter& fighter) = 0;
  virtual void Tick() = 0;
};
