#pragma once

#include <optional>

#include "backend/auth/AuthRequests.h"

// A fixed Quvix account for trying the sign-in without the platform, in development builds against the
// development auth server only: the resolve trusts the identity it is given, so no other build or server
// may ever see one.
class FakeQuvixPlayer {
 public:
  static constexpr const char* DefaultGameUid = "fake-quvix-game-uid";
  static constexpr const char* DefaultUserId = "fake-quvix-user-id";
  static constexpr const char* DefaultGameToken = "fake-quvix-game-token";

  // The account of the sdk settings' "dev.fakePlayers" (the defaults above where they are empty), not a
  // guest, with the app's version; none, with an error logged, where a fake player is not allowed.
  static std::optional<QuvixAuthRequest> CreateRequest();
};
