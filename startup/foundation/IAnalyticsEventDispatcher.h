#pragma once

#include <string>
#include <vector>

#include "startup/foundation/AnalyticsParameter.h"

// Where analytics events go: the start-up black box replays its trail through it, and every feature
// reports its facts to it. Implemented by the dispatcher in platform/.
class IAnalyticsEventDispatcher {
 public:
  virtual ~IAnalyticsEventDispatcher() = default;
  virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void LogCrashlyticEvent(const std::string& message) = 0;
  // The player's consents are known: events held back until now may go out. A dispatcher that holds
  // nothing back has nothing to do.
  virtual void NotifyConsentsApplied() {}
};
