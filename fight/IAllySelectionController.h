#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Event.h"

// Which of the player's characters stand in which squad position for one fight. Every operation but Reset keeps
// each id in at most one slot; the fight manager rebuilds the ally fighters on every selection change.
class IAllySelectionController {
 public:
  virtual ~IAllySelectionController() = default;

  // The ids of the filled slots, in slot order.
  virtual const std::vector<std::int32_t>& SelectedIds() const = 0;
  // One entry per slot: the character standing there, or empty.
  virtual const std::vector<std::optional<std::int32_t>>& SlotAssignment() const = 0;
  virtual std::int32_t TeamSize() const = 0;

  virtual bool CanSelect(std::int32_t dromakId) const = 0;
  virtual bool TrySelect(std::int32_t dromakId) = 0;
  virtual bool TryDeselect(std::int32_t dromakId) = 0;
  virtual bool MoveToSlot(std::int32_t dromakId, std::int32_t targetIndex) = 0;
  virtual bool TryGetSlotIndex(std::int32_t dromakId, std::int32_t& index) const = 0;
  // Places the given (distinct) ids in order into teamSize fresh slots.
  virtual void Reset(const std::vector<std::int32_t>& initialIds, std::int32_t teamSize) = 0;

  virtual engine::Event<std::int32_t>& OnSelected() = 0;
  virtual engine::Event<std::int32_t>& OnDeselected() = 0;
  virtual engine::Event<>& OnSelectionChanged() = 0;
};
