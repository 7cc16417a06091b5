/*
 * Keeps the slots as the source of truth and a flat list of chosen ids derived from them. The
 * methods that edit slots rebuild the list before raising an event, so the two agree when handlers
 * run. Reset has to come first: until it creates slots there is no empty place and TrySelect
 * refuses.
 */
#include "fight/AllySelectionController.h"

#include <algorithm>
#include <utility>

bool AllySelectionController::CanSelect(std::int32_t dromakId) const {
  return std::find(_selectedIds.begin(), _selectedIds.end(), dromakId) == _selectedIds.end() &&
         std::find(_slots.begin(), _slots.end(), std::nullopt) != _slots.end();
}

bool AllySelectionController::TrySelect(std::int32_t dromakId) {
  // This also proves that an empty slot exists, so the result of the find below can be
  // dereferenced unchecked.
  if (!CanSelect(dromakId)) return false;
  *std::find(_slots.begin(), _slots.end(), std::nullopt) = dromakId;
  RecomputeSelectedIds();
  _onSelected.Raise(dromakId);
  _onSelectionChanged.Raise();
  return true;
}

bool AllySelectionController::TryDeselect(std::int32_t dromakId) {
  const std::int32_t index = IndexOf(dromakId);
  if (index < 0) return false;
  _slots[static_cast<std::size_t>(index)].reset();
  RecomputeSelectedIds();
  _onDeselected.Raise(dromakId);
  _onSelectionChanged.Raise();
  return true;
}

bool AllySelectionController::MoveToSlot(std::int32_t dromakId, std::int32_t targetIndex) {
  const std::int32_t current = IndexOf(dromakId);
  // A move onto the id's own slot is refused too, so no event reports a change that did not
  // happen.
  if (targetIndex < 0 || current < 0 || targetIndex == current ||
      static_cast<std::size_t>(targetIndex) >= _slots.size())
    return false;
  // Moving 7 to index 2 in [7, empty, 9] gives [9, empty, 7], and the selected ids turn from 7, 9
  // into 9, 7.
  std::swap(_slots[static_cast<std::size_t>(current)], _slots[static_cast<std::size_t>(targetIndex)]);
  RecomputeSelectedIds();
  _onSelectionChanged.Raise();
  return true;
}

bool AllySelectionController::TryGetSlotIndex(std::int32_t dromakId, std::int32_t& index) const {
  index = IndexOf(dromakId);
  return index >= 0;
}

void AllySelectionController::Reset(const std::vector<std::int32_t>& initialIds, std::int32_t teamSize) {
  _teamSize = teamSize;
  // A negative size is raised to zero first, as the cast would turn it into a huge count.
  _slots.assign(static_cast<std::size_t>(std::max(teamSize, 0)), std::nullopt);
  const std::size_t placed = std::min(initialIds.size(), _slots.size());
  std::copy_n(initialIds.begin(), placed, _slots.begin());
  RecomputeSelectedIds();
  _onSelectionChanged.Raise();
}

void AllySelectionController::Dispose() {
  _onSelected.Clear();
  _onDeselected.Clear();
  _onSelectionChanged.Clear();
}

// When Reset has placed an id twice, the lower slot is the one found.
std::int32_t AllySelectionController::IndexOf(std::int32_t dromakId) const {
  const auto it = std::find(_slots.begin(), _slots.end(), std::optional<std::int32_t>(dromakId));
  return it == _slots.end() ? -1 : static_cast<std::int32_t>(it - _slots.begin());
}

void AllySelectionController::RecomputeSelectedIds() {
  _selectedIds.clear();
  for (const auto& slot : _slots)
    if (slot) _selectedIds.push_back(*slot);
}
