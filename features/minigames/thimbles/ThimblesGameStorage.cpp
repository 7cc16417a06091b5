/*
 * Changes the thimbles opened flag and notifies its listeners, also when the base storage reports
 * a changed model.
 */
#include "features/minigames/thimbles/ThimblesGameStorage.h"

#include <memory>

namespace Thimbles_MiniGame {

void ThimblesGameStorage::SetThimblesOpened(bool value) {
  // The flag may be set before any model exists; a default one is then created.
  if (!Model) Model = std::make_shared<ThimblesGameStorageModel>();
  Model->HasThimblesOpened = value;
  InvokeOnChange(*this);
  _onHasThimblesOpenedChanged.Raise(Model->HasThimblesOpened);
}

void ThimblesGameStorage::OnModelChanged() {
  _onHasThimblesOpenedChanged.Raise(HasThimblesOpened());
}

void ThimblesGameStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onHasThimblesOpenedChanged.Clear();
}

}  // namespace Thimbles_MiniGame
