#pragma once

#include <memory>

#include "startup/foundation/StartupProcess.h"

struct CloudLoadResult;

// The handles of the boot's background processes, so that other objects can find them; each stays empty
// until its launcher fills it.
class StartupProcesses {
 public:
  // "fresh_configs": the app object's refetch of the remote configuration once the game is ready.
  std::shared_ptr<StartupProcess<bool>> FreshConfigs;
  // "sign_in" and "cloud_save_check": the first-launch cloud flow.
  std::shared_ptr<StartupProcess<bool>> SignIn;
  std::shared_ptr<StartupProcess<CloudLoadResult>> CloudSaveCheck;
  // "dromak_prewarm": the game start-up stages of the fast first launch.
  std::shared_ptr<StartupProcess<bool>> DromakPrewarm;
};
