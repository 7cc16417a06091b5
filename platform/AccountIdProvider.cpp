/*
 * Picks the support id from the first source that has one: signed-in user, stored id, device
 * identifier.
 */
#include "platform/AccountIdProvider.h"

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "sdk/cloud/Identity.h"

std::string AccountIdProvider::Shorten(const std::string& id) {
  if (id.size() < 12) return id;
  return id.substr(0, 6) + "\u2026" + id.substr(id.size() - 4);
}

AccountId AccountIdProvider::Current() const {
  AccountId result;
  std::string bare;
  if (_auth) {
    if (auto user = _auth->CurrentUser(); user && !user->UserId.empty()) bare = user->UserId;
  }
  if (bare.empty()) bare = engine::Prefs::GetString(SupportAccountIdKey);
  if (!bare.empty()) {
    result.Full = bare;
  } else {
    bare = engine::Application::DeviceUniqueId();
    result.Full = DeviceIdPrefix + bare;
    result.IsDeviceFallback = true;
  }
  // Shortened from the bare id; a shortened Full would begin with "Device" for every device id.
  result.Short = Shorten(bare);
  return result;
}
