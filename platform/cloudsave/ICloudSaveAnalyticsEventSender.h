#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cloudsave/EGameCenterError.h"

// What the cloud save reports to analytics: the first-launch cloud windows and the game-center profile
// calls. No operation throws to its caller.
class ICloudSaveAnalyticsEventSender {
 public:
  virtual ~ICloudSaveAnalyticsEventSender() = default;
  virtual void LogWaitWindowShown() = 0;
  virtual void LogWaitWindowKeepLocal(float waitSeconds) = 0;
  virtual void LogWaitWindowCloudAnswered(float waitSeconds) = 0;
  virtual void LogKnownSaveShown() = 0;
  virtual void LogKnownSaveKeepLocal() = 0;
  virtual void LogKnownSaveLoadCloud() = 0;
  virtual void LogGameCenterError(const std::string& stage, EGameCenterError error,
                                  const std::optional<std::string>& errorName) = 0;
  virtual void LogGameCenterConflictResolved(bool remoteWasNewer) = 0;
  virtual void LogGameCenterPayloadSize(std::int32_t syncInputBytes) = 0;
};
