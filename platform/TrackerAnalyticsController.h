/*
 * Declares an analytics controller that passes on ad impressions and purchases and answers false
 * to the other events, so a caller can tell that nothing was logged for them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/IAnalyticsController.h"

namespace sdk {
class SdkSettings;
}
namespace sdk::analytics {
class ISecondAttributionSdk;
}

// The second attribution SDK: ad revenue and purchase revenue. The purchase event's token comes from the
// build settings ("analytics.attribution2.purchaseEventToken").
class TrackerAnalyticsController final : public IAnalyticsController {
 public:
  // The SDK's ad revenue source of the first mediation network.
  static constexpr const char* AdRevenueSource = "applovin_max_sdk";

  using Inject = engine::di::Deps<sdk::analytics::ISecondAttributionSdk>;
  using Interfaces = engine::di::Implements<IAnalyticsController>;

  // The settings are not part of the Inject list; with the null default the constructor takes the
  // current settings, while a caller may hand in its own.
  explicit TrackerAnalyticsController(std::shared_ptr<sdk::analytics::ISecondAttributionSdk> sdk,
                                      std::shared_ptr<const sdk::SdkSettings> settings = nullptr);

  // This and the other inline overrides never touch the SDK.
  bool LogEvent(const std::string&) override { return false; }
  bool LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) override;
  bool LogCrashEvent(const std::string&) override { return false; }
  bool LogPublisherEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return false; }
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override { return false; }
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return false; }
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseDetails) override;

 private:
  // Must not be null, because both log methods call it without a check.
  std::shared_ptr<sdk::analytics::ISecondAttributionSdk> _sdk;
  // Read once at construction, so a later change of the settings has no effect here.
  std::string _purchaseEventToken;
};
