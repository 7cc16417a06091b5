#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "platform/IAnalyticsController.h"
#include "sdk/analytics/CloudAnalytics.h"

class ICloudSdkInitializer;
class ICommonCachedDataProvider;
namespace sdk::cloud {
class ICrashReporter;
}

class CloudAnalyticsExtensions {
 public:
  // One parameter as the cloud analytics takes it: integers as 64-bit integers, reals as doubles, texts as
  // they are, null as "NULL", booleans as "True"/"False", enumeration members by name, dates and durations
  // as invariant text, anything else as "None".
  static sdk::analytics::Parameter ToCloudParameter(const AnalyticsParameter& parameter);
};

// The cloud platform's analytics and crash reporting. Until the cloud SDK's dependency check has answered,
// every send waits in order; the first one starts the wait. A true answer sends them all in order (one
// that throws is logged and skipped, the rest still go) and later calls go out at once; a false answer
// drops them and every later call answers false; a check that throws keeps them for the next wait.
class CloudAnalyticsController final : public IAnalyticsController {
 public:
  using Inject = engine::di::Deps<ICloudSdkInitializer, ICommonCachedDataProvider, sdk::analytics::ICloudAnalytics,
                                  engine::di::Optional<sdk::cloud::ICrashReporter>>;
  using Interfaces = engine::di::Implements<IAnalyticsController>;

  CloudAnalyticsController(std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                           std::shared_ptr<ICommonCachedDataProvider> commonCachedDataProvider,
                           std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics,
                           std::shared_ptr<sdk::cloud::ICrashReporter> crashReporter);

  bool LogEvent(const std::string& eventName) override;
  bool LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) override;
  bool LogCrashEvent(const std::string& message) override;
  bool LogPublisherEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return false; }
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                bool isSandbox) override;
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails&) override { return true; }

  std::size_t PendingCount() const { return _state->_pendingSends.size(); }

 private:
  using Send = std::function<void()>;
  // Shared with a running wait, which may outlive this object at teardown.
  struct SendState {
    std::vector<Send> _pendingSends;
    bool _sdkReady = false;
    bool _sdkUnavailable = false;
    bool _readinessWaitStarted = false;
  };

  bool SendOrDefer(Send send);
  static engine::Task<> WaitAndFlushAsync(std::shared_ptr<SendState> state,
                                          std::shared_ptr<ICloudSdkInitializer> sdkInitializer);

  std::shared_ptr<ICloudSdkInitializer> _sdkInitializer;
  std::shared_ptr<ICommonCachedDataProvider> _commonCachedDataProvider;
  std::shared_ptr<sdk::analytics::ICloudAnalytics> _analytics;
  std::shared_ptr<sdk::cloud::ICrashReporter> _crashReporter;
  std::shared_ptr<SendState> _state = std::make_shared<SendState>();
};
