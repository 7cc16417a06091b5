#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/IAnalyticsController.h"

namespace sdk::analytics {
class IGameAnalytics;
}

// Hands one ad impression to the game-analytics SDK's impression entry of the first mediation network, as a
// JSON object of seven keys in a fixed order.
class GameStatsAdImpressions {
 public:
  // The mediation SDK's version text handed with each impression.
  static constexpr const char* MediationSdkVersion = "local";

  static bool Report(sdk::analytics::IGameAnalytics& sdk, const Analytics::Shared::AdDetailsData& detailsData);
  // "country", "network_name", "adunit_id", "adunit_format", "placement", "creative_id", "revenue".
  static std::string ImpressionJson(const Analytics::Shared::AdDetailsData& detailsData);
};

// The game-analytics SDK: ad impressions, critical error events, the publishing partner's events as design
// events and purchases as business events. Nothing is sent, or kept, before the SDK's initialisation.
class GameStatsAnalyticsController final : public IAnalyticsController {
 public:
  using Inject = engine::di::Deps<sdk::analytics::IGameAnalytics>;
  using Interfaces = engine::di::Implements<IAnalyticsController>;

  explicit GameStatsAnalyticsController(std::shared_ptr<sdk::analytics::IGameAnalytics> sdk);

  bool LogEvent(const std::string&) override { return false; }
  bool LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) override;
  bool LogCrashEvent(const std::string& message) override;
  bool LogPublisherEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                         bool force) override;
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override { return false; }
  bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>&, bool) override { return false; }
  bool LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchaseDetails) override;

  // The business event's amount: the price in cents, a half going to the even neighbour.
  static int AmountInCents(double price);

 private:
  bool Initialized() const;

  std::shared_ptr<sdk::analytics::IGameAnalytics> _sdk;
};
