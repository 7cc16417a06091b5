#pragma once

#include <string>

// Sets up crash reporting for the player.
class ICrashReportingStateController {
 public:
  virtual ~ICrashReportingStateController() = default;
  virtual void SetupCrashReporting(const std::string& userId) = 0;
};
