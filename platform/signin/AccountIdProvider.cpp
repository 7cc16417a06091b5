/*
 * Picks the id shown for support by falling through three sources and remembers the signed-in one.
 * The constructor subscribes to the controller's OnSignedIn; each raise copies a non-empty user id
 * into the preferences, where Current finds it in a run without a sign-in.
 */
#include "platform/signin/AccountIdProvider.h"

#include <cstddef>
#include <vector>

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "platform/signin/IStoreAuthenticationController.h"

namespace {

// Byte offsets where each UTF-8 character starts; continuation bytes (10xxxxxx) start none.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

}  // namespace

AccountIdProvider::AccountIdProvider(std::shared_ptr<IStoreAuthenticationController> authController)
    : _authController(std::move(authController)) {
  if (_authController) {
    // The handler captures this, so the subscription must end before the object does; the
    // destructor calls Dispose for that, and _subscribed makes a second Dispose do nothing.
    _subscription = _authController->OnSignedIn.Subscribe([this] { RememberSignedInId(); });
    _subscribed = true;
  }
}

AccountIdProvider::~AccountIdProvider() { Dispose(); }

void AccountIdProvider::Dispose() {
  if (!_subscribed) return;
  _authController->OnSignedIn.Unsubscribe(_subscription);
  _subscribed = false;
}

std::string AccountIdProvider::Shorten(const std::string& id) {
  const auto starts = CharacterStarts(id);
  // From 12 characters on, the tail starts at index 8 or later, so it can't overlap the first six:
  // "abcdefghijkl" gives "abcdef…ijkl", while 11 characters come back whole.
  if (starts.size() < 12) return id;
  return id.substr(0, starts[6]) + "\u2026" + id.substr(starts[starts.size() - 4]);
}

AccountId AccountIdProvider::MakeAccountId(const std::string& id) { return AccountId{id, Shorten(id), false}; }

AccountId AccountIdProvider::Current() const {
  if (_authController) {
    if (auto userId = _authController->UserID(); !userId.empty()) return MakeAccountId(userId);
  }
  if (auto stored = engine::Prefs::GetString(SupportAccountIdKey); !stored.empty()) return MakeAccountId(stored);
  const std::string device = engine::Application::DeviceUniqueId();
  // Shortened without the prefix, which would otherwise fill the six leading characters.
  return AccountId{DeviceIdPrefix + device, Shorten(device), true};
}

void AccountIdProvider::RememberSignedInId() {
  const std::string userId = _authController->UserID();
  // OnSignedIn can be raised without a user, as EditorAuthController does after a failed check;
  // the id stored earlier then stays.
  if (userId.empty()) return;
  engine::Prefs::SetString(SupportAccountIdKey, userId);
  engine::Prefs::Save();
}
