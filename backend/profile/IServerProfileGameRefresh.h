#pragma once

#include "engine/task/TaskFwd.h"

// Re-reads a freshly imported profile into the running game.
class IServerProfileGameRefresh {
 public:
  virtual ~IServerProfileGameRefresh() = default;
  // The game scene exists and is ready to be refreshed.
  virtual bool IsGameReady() const = 0;
  virtual engine::Task<> ApplyCloudSaveAndRefreshAsync() = 0;
};
