#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/IAnalyticsController.h"

class IMediationInfoProvider;
namespace sdk {
class SdkSettings;
}
namespace sdk::analytics {
class IFirstAttributionSdk;
}
namespace sdk::store {
class IPaymentChannel;
}

// The first attribution SDK: the game's named events with their values as text, ad revenue, and purchases
// made through the web shop or the second app store. A sandbox purchase goes out only while payment
// analytics is switched on.
class AttributionAnalyticsController final : public IAnalyticsController {
 public:
  static constexpr const char* WindowIdParam = "window_id";

  using Inject = engine::di::Deps<engine::di::Optional<IMediationInfoProvider>, sdk::analytics::IFirstAttributionSdk,
                                  engine::di::Optional<sdk::store::IPaymentChannel>>;
  using Interfaces = engine::di::Implements<IAnalyticsController>;

  // The store codes come from the build settings ("analytics.attribution1.storeCodes", one word per
  // payment method name); the settings in use when none are given.
  AttributionAnalyticsController(std::shared_ptr<IMediationInfoProvider> mediationInfo,
                                 std::shared_ptr<sdk::analytics::IFirstAttributionSdk> sdk,
                                 std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel,
                                 std::shared_ptr<const sdk::SdkSettings> settings = nullptr);

  bool LogEvent(const std::string&) override { return false; }
  bool LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) override;
  bool LogCrashEvent(const std::string&) override { return false; }
  bool LogPublisherEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return false; }
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
  bool LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                bool isSandbox) override;
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseDetails) override;

 private:
  std::vector<std::pair<std::string, std::string>> AdditionalParameters(
      const Analytics::Data::PurchaseIAPDetails& purchase, int paymentMethod) const;

  std::shared_ptr<IMediationInfoProvider> _mediationInfo;
  std::shared_ptr<sdk::analytics::IFirstAttributionSdk> _sdk;
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
  std::shared_ptr<const sdk::SdkSettings> _settings;
};
