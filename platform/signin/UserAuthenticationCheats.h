#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the account: copy the store account's id, and show the cloud platform's app id.
// Only a Dev or Stage build registers them; each finds the services it needs when it runs.
class UserAuthenticationCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  UserAuthenticationCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "acc_get_id": copies the store account's id (empty before any sign-in) and logs it.
  static std::string Cmd_GetAccountId();
  // "firebase_app_id".
  static std::string Cmd_GetCloudAppId();
};
