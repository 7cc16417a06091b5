#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "platform/IAnalyticsController.h"

namespace sdk {
class SdkSettings;
}
namespace sdk::analytics {
class IMobileAnalytics;
}

// The mobile-analytics SDK: ad revenue, error reports and the publishing partner's events with their
// parameters as one JSON text. Nothing is sent, or kept, while the SDK is not activated.
class MetricsAnalyticsController final : public IAnalyticsController {
 public:
  using Inject = engine::di::Deps<sdk::analytics::IMobileAnalytics>;
  using Interfaces = engine::di::Implements<IAnalyticsController>;

  // The error group comes from the build settings ("analytics.metrics.errorGroupId").
  explicit MetricsAnalyticsController(std::shared_ptr<sdk::analytics::IMobileAnalytics> sdk,
                                      std::shared_ptr<const sdk::SdkSettings> settings = nullptr);

  bool LogEvent(const std::string&) override { return false; }
  bool LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) override;
  bool LogCrashEvent(const std::string& message) override;
  bool LogPublisherEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                         bool force) override;
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override { return false; }
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return false; }
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails&) override { return false; }

  // The parameters as the JSON serializer writes them: numbers as numbers, bools as bools, enumeration
  // values as their integers, null as null.
  static engine::Json EventDataJson(const std::vector<AnalyticsParameter>& parameters);

 private:
  bool Activated() const;

  std::shared_ptr<sdk::analytics::IMobileAnalytics> _sdk;
  std::string _errorGroupId;
};
