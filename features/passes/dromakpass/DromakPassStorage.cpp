/*
 * Writes the pass's saved values: each setter creates the model if needed, changes one field and
 * then raises the change notice, even when the value is the same.
 */
#include "features/passes/dromakpass/DromakPassStorage.h"

#include <memory>

DromakPassSavingModel& DromakPassStorage::Ensure() {
  // Created only on a write, so reading a save without a model leaves it absent.
  if (!Model) Model = std::make_shared<DromakPassSavingModel>();
  return *Model;
}

void DromakPassStorage::SetHasPassPlus(bool value) {
  Ensure().HasPassPlus = value;
  InvokeOnChange(*this);
}

void DromakPassStorage::SetInfiniteRewardsClaimed(std::int32_t value) {
  Ensure().InfiniteRewardsClaimed = value;
  InvokeOnChange(*this);
}

std::string DromakPassStorage::LastSeasonEventId() const {
  // Both the model and the id inside it may be absent; either case reads as empty text.
  return Model && Model->LastSeasonEventId ? *Model->LastSeasonEventId : std::string();
}

void DromakPassStorage::SetLastSeasonEventId(const std::string& value) {
  Ensure().LastSeasonEventId = value;
  InvokeOnChange(*this);
}

void DromakPassStorage::SetWasButtonTooltipShown(bool value) {
  Ensure().WasButtonTooltipShown = value;
  InvokeOnChange(*this);
}

void DromakPassStorage::SetWasButtonFirstShown(bool value) {
  Ensure().WasButtonFirstShown = value;
  InvokeOnChange(*this);
}
