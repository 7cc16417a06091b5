#pragma once

#include "engine/task/TaskFwd.h"

// The one service that uploads the whole player data to the cloud copy when the save triggers ask.
class ICloudSyncController {
 public:
  virtual ~ICloudSyncController() = default;
  // Builds and uploads the current player data at once, in one go, instead of at the end of the frame.
  virtual engine::Task<> FlushAsync() = 0;
  // Whether an upload is being built or sent, or a request waits for one; the quit waits while it is.
  virtual bool IsSyncing() const { return false; }
};
