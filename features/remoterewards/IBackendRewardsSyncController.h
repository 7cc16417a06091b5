#pragma once

#include "engine/task/TaskFwd.h"

// One backend check for the signed-in player: hands the issued gifts on and takes a pending save update.
class IBackendRewardsSyncController {
 public:
  virtual ~IBackendRewardsSyncController() = default;
  // Never fails; errors are logged.
  virtual engine::Task<> SyncAsync() = 0;
};
