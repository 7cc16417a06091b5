#pragma once

#include <optional>
#include <string>

#include "backend/auth/AuthRequests.h"

// A Yandex games player for trying the sign-in without the platform, in development builds against the
// development auth server only: the resolve trusts the identity it is given, so no other build or server
// may ever see one.
class FakeYandexPlayer {
 public:
  static constexpr const char* PlayerIdPrefKey = "FakeYandexPlayerId";
  static constexpr const char* Name = "Игрок";

  // A signed-in player with this device's fake id, the sdk settings' "dev.fakePlayers.avatarUrl" as photo
  // and the app's version; none, with an error logged, where a fake player is not allowed.
  static std::optional<YandexAuthRequest> CreateRequest();
  // The id kept under "FakeYandexPlayerId"; a new 32-digit lower-case hex id, stored and saved at once, when
  // there is none.
  static std::string GetOrCreatePlayerId();
};
