#pragma once

#include <optional>

#include "backend/auth/AuthRequests.h"

// A fixed Quvix account for trying the sign-in without the platform, in development builds only: the
// resolve trusts the identity it is given, so a release build must never offer one.
class FakeQuvixPlayer {
 public:
  static constexpr const char* DefaultGameUid = "fake-quvix-game-uid";
  static constexpr const char* DefaultUserId = "fake-quvix-user-id";
  static constexpr const char* DefaultGameToken = "fake-quvix-game-token";

  // The account of the sdk settings' "dev.fakePlayers" (the defaults above where they are empty), not a
  // guest, with the app's version; none, with an error logged, outside development builds.
  static std::optional<QuvixAuthRequest> CreateRequest();
};
