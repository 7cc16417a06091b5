#pragma once

#include <string>

#include "engine/task/TaskFwd.h"

struct GameCenterResult;

// The two profile calls of the store's game center, each answering once.
class IGameCenterClient {
 public:
  virtual ~IGameCenterClient() = default;
  virtual bool IsSupported() const = 0;
  virtual engine::Task<GameCenterResult> GetProfileAsync() = 0;
  virtual engine::Task<GameCenterResult> SyncProfileAsync(std::string data) = 0;
};
