#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/ICustomerIdController.h"
#include "platform/IExternalAttributionReporter.h"
#include "platform/ISDKInitializer.h"
#include "sdk/analytics/MobileAnalytics.h"

class IAnalyticsBuildConfig;
namespace sdk {
class SdkSettings;
}

// Activates the mobile-analytics SDK once, with the API key of the build settings ("analytics.metrics.apiKey").
// Until then it keeps the last user id for the activation and the attributions in arrival order, sent right
// after it.
class MetricsStateController final : public ISDKInitializer,
                                     public ICustomerIdController,
                                     public IExternalAttributionReporter {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IAnalyticsBuildConfig>, sdk::analytics::IMobileAnalytics>;
  using Interfaces = engine::di::Implements<ISDKInitializer, ICustomerIdController, IExternalAttributionReporter>;

  MetricsStateController(std::shared_ptr<IAnalyticsBuildConfig> buildConfig,
                         std::shared_ptr<sdk::analytics::IMobileAnalytics> sdk,
                         std::shared_ptr<const sdk::SdkSettings> settings = nullptr);

  engine::Task<bool> InitializeSDK(bool isDebug) override;
  void SetupCustomerId(const std::string& id) override;
  void ReportAttributionConversion(const std::string& conversionJson) override;
  void ReportTrackerAttribution(const TrackerAttributionData& attribution) override;

 private:
  void Activate();
  void Report(sdk::analytics::ExternalAttribution record);

  std::shared_ptr<IAnalyticsBuildConfig> _buildConfig;
  std::shared_ptr<sdk::analytics::IMobileAnalytics> _sdk;
  std::string _apiKey;
  bool _activated = false;
  std::string _pendingUserId;
  std::vector<sdk::analytics::ExternalAttribution> _pendingAttributions;
};
