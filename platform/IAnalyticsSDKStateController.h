#pragma once

#include <string>

#include "engine/task/TaskFwd.h"

// Starts the analytics SDKs once the player agreed, and hands them the player's id.
class IAnalyticsSDKStateController {
 public:
  virtual ~IAnalyticsSDKStateController() = default;
  // Starts every SDK in turn, then hands each its consent.
  virtual engine::Task<> InitializeAll(bool isDebug) = 0;
  // Complete when it returns.
  virtual engine::Task<> SetupUserDetails(const std::string& userId) = 0;
};
