/*
 * Passes analytics calls to the game-analytics SDK once its initialisation has been called, and
 * answers false until then. Each call checks Initialized() first, then turns its data into what
 * the SDK takes: a JSON text, a map of strings or an amount in cents. True means the SDK call
 * returned, not that the data was delivered.
 */
#include "platform/GameStatsAnalyticsController.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "platform/AnalyticsDetails.h"
#include "sdk/analytics/GameAnalytics.h"

namespace {
constexpr const char* kGameStatsProviderName = "GameStatsAnalyticsController";
}

// Country and creative id are always sent as empty texts, and missing details become empty texts
// too, so every impression carries the same keys.
std::string GameStatsAdImpressions::ImpressionJson(const Analytics::Shared::AdDetailsData& d) {
  engine::Json json = engine::Json::object();
  json["country"] = "";
  json["network_name"] = d.AdSource.value_or("");
  json["adunit_id"] = d.AdUnitName.value_or("");
  json["adunit_format"] = d.AdFormat.value_or("");
  json["placement"] = d.RewardedPlacement().value_or("");
  json["creative_id"] = "";
  json["revenue"] = d.Value;
  return json.dump();
}

bool GameStatsAdImpressions::Report(sdk::analytics::IGameAnalytics& sdk, const Analytics::Shared::AdDetailsData& d) {
  sdk.ImpressionFromMediation(MediationSdkVersion, ImpressionJson(d));
  return true;
}

GameStatsAnalyticsController::GameStatsAnalyticsController(std::shared_ptr<sdk::analytics::IGameAnalytics> sdk)
    : _sdk(std::move(sdk)) {}

// Also false when there is no SDK object, so the methods that check this first may dereference
// _sdk.
bool GameStatsAnalyticsController::Initialized() const { return _sdk && _sdk->IsInitializeCalled(); }

// Rounding matters because a price such as 19.99 times 100 can land just under 1999, which a plain
// cast would cut to 1998. An exact half such as 0.125 gives 12.5 and so 12.
int GameStatsAnalyticsController::AmountInCents(double price) {
  // The cents as the nearest double gives them; nearbyint rounds a half to the even neighbour.
  return static_cast<int>(std::nearbyint(price * 100.0));
}

bool GameStatsAnalyticsController::LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) {
  if (!detailsData || !Initialized()) return false;
  return GameStatsAdImpressions::Report(*_sdk, *detailsData);
}

bool GameStatsAnalyticsController::LogCrashEvent(const std::string& message) {
  if (!Initialized()) return false;
  _sdk->ErrorEvent(sdk::analytics::ErrorSeverity::Critical, message);
  return true;
}

bool GameStatsAnalyticsController::LogPublisherEvent(const std::string& eventName,
                                                     const std::vector<AnalyticsParameter>& parameters, bool) {
  if (!Initialized()) return false;
  std::map<std::string, std::string> fields;
  // The invariant culture keeps number texts the same on every device language. If a key comes
  // twice, the later value wins.
  for (const auto& [key, value] : AnalyticsParameterExtensions::ToEventData(parameters))
    fields[key] = value.ToString(engine::CultureInfo::Invariant());
  _sdk->DesignEvent(eventName, fields);
  return true;
}

bool GameStatsAnalyticsController::LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchase) {
  if (!Initialized()) return false;
  // A standard exception from the SDK is logged and answered with false, so it does not reach the
  // purchase flow.
  try {
    _sdk->BusinessEvent(purchase.IsoCurrencyCode.value_or(""), AmountInCents(purchase.LocalizedPrice), "iap",
                        purchase.ProductId.value_or(""), "shop");
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}]: Failed to send business event. {1}", kGameStatsProviderName,
                                   engine::ExceptionFullText(e)));
    return false;
  }
}
