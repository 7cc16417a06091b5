#pragma once

#include <string>
#include <vector>

#include "startup/foundation/IAnalyticsEventDispatcher.h"

namespace testing_support {

// A dispatcher that takes every call and does nothing: the base of tests' dispatchers, which override the
// calls they record.
class NullAnalyticsDispatcher : public IAnalyticsEventDispatcher {
 public:
  void LogEvent(const std::string&) override {}
  void LogAdImpression(const Analytics::Shared::AdDetailsData*) override {}
  void LogCrashEvent(const std::string&) override {}
  void LogMorrelEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override {}
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
  void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override {}
  void LogPurchase(const Analytics::Data::PurchaseIAPDetails&) override {}
  void NotifyConsentsApplied() override {}
};

}  // namespace testing_support
