/*
 * Puts a written value into the model, then signals the change before telling the value's own
 * listeners.
 */
#include "player/AuthorityStorage.h"

#include <memory>

void AuthorityStorage::SetAuthority(std::int32_t value) {
  if (!Model) Model = std::make_shared<AuthorityModel>();
  Model->Authority = value;
  InvokeOnChange(*this);
  _onAuthorityChanged.Raise(value);
}

void AuthorityStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onAuthorityChanged.Clear();
}
