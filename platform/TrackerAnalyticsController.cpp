/*
 * Turns ad impressions and purchases into the attribution SDK's own records, hands them over and
 * then logs what was sent. The purchase token is read once in the constructor and goes into each
 * purchase event. In both methods a standard exception is logged as an error and becomes a false
 * result, so it does not reach the caller.
 */
#include "platform/TrackerAnalyticsController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "platform/AnalyticsCheats.h"
#include "platform/AnalyticsDetails.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/core/SdkSettings.h"

namespace {

constexpr const char* kTrackerProviderName = "TrackerAnalyticsController";

// The invariant culture keeps the logged number in one form, whatever the device's language.
std::string TrackerInvariant(double value) { return engine::Value(value).ToString(engine::CultureInfo::Invariant()); }

std::string TrackerTextOrNull(const std::string& text) { return text.empty() ? "null" : text; }

}  // namespace

TrackerAnalyticsController::TrackerAnalyticsController(std::shared_ptr<sdk::analytics::ISecondAttributionSdk> sdk,
                                                       std::shared_ptr<const sdk::SdkSettings> settings)
    : _sdk(std::move(sdk)) {
  // Settings left out by the caller are replaced by the current ones; the token's fallback is an
  // empty text.
  if (!settings) settings = sdk::SdkSettings::Current();
  _purchaseEventToken = settings->GetString("analytics.attribution2.purchaseEventToken", "");
}

bool TrackerAnalyticsController::LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) {
  if (!detailsData) return false;
  try {
    sdk::analytics::SecondAttributionAdRevenue revenue;
    revenue.source = AdRevenueSource;
    revenue.revenue = detailsData->Value;
    revenue.currency = detailsData->Currency.value_or("");
    // Covers a missing currency as well as an empty one, because value_or has just turned the
    // first into the second.
    if (revenue.currency.empty()) revenue.currency = "USD";
    revenue.impressionsCount = 1;
    revenue.network = detailsData->AdSource.value_or("");
    revenue.unit = detailsData->AdUnitName.value_or("");
    // The ad format travels in the SDK's placement field, though the log line below calls it
    // format.
    revenue.placement = detailsData->AdFormat.value_or("");
    _sdk->TrackAdRevenue(revenue);
    engine::Log::Info(fmt::format("[{}]: Ad revenue {} {} source={} network={} unit={} format={}", kTrackerProviderName,
                                  TrackerInvariant(revenue.revenue), revenue.currency, revenue.source, revenue.network,
                                  revenue.unit, revenue.placement));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}]: Failed to track ad revenue. {1}", kTrackerProviderName,
                                   engine::ExceptionFullText(e)));
    return false;
  }
}

bool TrackerAnalyticsController::LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchase) {
  // A sandbox purchase goes out only when the cheat setting enables payment analytics. True here
  // means the purchase was dealt with, not that it was sent.
  if (purchase.IsSandbox && !AnalyticsCheats::IsPaymentAnalyticsEnabled()) {
    engine::Log::Info(fmt::format("[{}]: Sandbox purchase {} not sent", kTrackerProviderName,
                                  purchase.ProductId.value_or("null")));
    return true;
  }
  try {
    sdk::analytics::SecondAttributionEvent event;
    event.eventToken = _purchaseEventToken;
    event.revenue = purchase.LocalizedPrice;
    // No currency is assumed here, unlike for ad revenue: a missing code is sent as empty text and
    // logged as "null".
    event.currency = purchase.IsoCurrencyCode.value_or("");
    std::string orderId = purchase.OrderId.value_or("");
    // The transaction id stands in for a missing or empty order id. When both are absent, the
    // event goes out without order_id, callback id and deduplication id.
    if (orderId.empty()) orderId = purchase.TransactionId.value_or("");
    if (!orderId.empty()) {
      event.callbackParameters.emplace_back("order_id", orderId);
      event.callbackId = orderId;
      // Taken from the order itself, so two reports of the same order carry the same deduplication
      // id.
      event.deduplicationId = orderId;
    }
    const std::string productId = purchase.ProductId.value_or("");
    if (!productId.empty()) {
      event.callbackParameters.emplace_back("order_name", productId);
      event.productId = productId;
    }
    _sdk->TrackEvent(event);
    engine::Log::Info(fmt::format("[{}]: Purchase revenue {} {} order_id={} product_id={}", kTrackerProviderName,
                                  TrackerInvariant(purchase.LocalizedPrice), TrackerTextOrNull(event.currency),
                                  TrackerTextOrNull(orderId), TrackerTextOrNull(productId)));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[{0}]: Failed to track purchase. {1}", kTrackerProviderName, engine::ExceptionFullText(e)));
    return false;
  }
}
