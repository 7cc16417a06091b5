/*
 * Turns game events, ad revenue and purchases into calls on the first attribution SDK, and writes
 * each one it sends to the send log just before. Named events and purchases are collected as
 * ordered key and text pairs with unique keys; the log shows that order, while the SDK receives a
 * sorted map. Both paths hold back sandbox purchases unless payment analytics is switched on. The
 * logging methods here return true even when an event was held back or skipped, so the result does
 * not tell whether anything was sent.
 */
#include "platform/AttributionAnalyticsController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "platform/AnalyticsCheats.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsSendLogger.h"
#include "platform/IMediationInfoProvider.h"
#include "sdk/analytics/FirstAttributionSdk.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/store/PaymentChannel.h"

namespace {

constexpr const char* kAttributionProviderName = "AttributionAnalyticsController";

// The index is the payment method enum cast to int by LogPurchase, so the order of names must
// follow that enum. A number outside the table, such as -1 or 9, gives null, which callers have to
// handle.
const char* AttributionPaymentMethodName(int method) {
  static constexpr const char* kNames[] = {"StorePurchasing", "Xsolla", "RuStore", "Dev", "NotDefined",
                                           "Dummy", "WebGL", "Quvix", "YandexGames"};
  return method >= 0 && method < static_cast<int>(std::size(kNames)) ? kNames[method] : nullptr;
}

std::string AttributionInvariant(double value) {
  return engine::Value(value).ToString(engine::CultureInfo::Invariant());
}

const char* AttributionMediationName(sdk::analytics::MediationNetwork network) {
  return network == sdk::analytics::MediationNetwork::FirstMediation ? "FirstMediation" : "Custom";
}

bool HasAttributionKey(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& key) {
  return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
}

// The map's range constructor keeps the first of equal keys, so callers must settle duplicates
// beforehand, as both of them do.
std::map<std::string, std::string> ToAttributionMap(const std::vector<std::pair<std::string, std::string>>& entries) {
  return {entries.begin(), entries.end()};
}

}  // namespace

namespace Analytics::Shared {

const char* MediationSourceName(EMediationSource source) {
  switch (source) {
    case EMediationSource::Undefined:
      return "Undefined";
    case EMediationSource::ApplovinMax:
      return "ApplovinMax";
    case EMediationSource::XMediator:
      return "XMediator";
    case EMediationSource::Quvix:
      return "Quvix";
  }
  // Reached only by a number that matches no enumerator.
  return "Unknown";
}

}  // namespace Analytics::Shared

// The mediation info and the payment channel may be null and are checked at use; the SDK is called
// without a check and must be given.
AttributionAnalyticsController::AttributionAnalyticsController(
    std::shared_ptr<IMediationInfoProvider> mediationInfo, std::shared_ptr<sdk::analytics::IFirstAttributionSdk> sdk,
    std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel, std::shared_ptr<const sdk::SdkSettings> settings)
    : _mediationInfo(std::move(mediationInfo)),
      _sdk(std::move(sdk)),
      _paymentChannel(std::move(paymentChannel)),
      _settings(settings ? std::move(settings) : sdk::SdkSettings::Current()) {}

bool AttributionAnalyticsController::LogEvent(const std::string& eventName,
                                              const std::vector<AnalyticsParameter>& parameters) {
  // This form counts as a real purchase, so its events are not held back as sandbox ones.
  return LogEvent(eventName, parameters, false);
}

bool AttributionAnalyticsController::LogEvent(const std::string& eventName,
                                              const std::vector<AnalyticsParameter>& parameters, bool isSandbox) {
  if (parameters.empty()) {
    // The cast picks the overload: a bare nullptr would fit all three parameter types and not
    // compile.
    AnalyticsSendLogger::LogSend(kAttributionProviderName, eventName,
                                 static_cast<const AnalyticsSendLogger::StringParams*>(nullptr));
    _sdk->LogEvent(eventName, {});
    return true;
  }
  // The match is exact and case-sensitive; any other event name gets no special treatment of
  // revenue, currency or sandbox.
  const bool isPurchase = eventName == "purchase";
  std::vector<std::pair<std::string, std::string>> values;
  std::string revenue;
  std::string currency;
  for (const AnalyticsParameter& parameter : parameters) {
    // Null values are dropped, so an event whose values are all null still goes out, with an empty
    // map.
    if (parameter.Value.IsNull()) continue;
    std::string text = parameter.Value.ToString(engine::CultureInfo::Current());
    if (isPurchase && parameter.Key == "revenue") {
      // The text was made with the current culture, which may write 4.99 as "4,99"; the SDK gets
      // "4.99" either way. Other parameters keep the culture's form.
      std::replace(text.begin(), text.end(), ',', '.');
      revenue = std::move(text);
      continue;
    }
    if (isPurchase && parameter.Key == "currency") {
      // The lambda takes unsigned char because std::toupper is undefined for negative values.
      // "usd" becomes "USD".
      std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
      currency = std::move(text);
      continue;
    }
    // A repeated key keeps its first position but takes the last non-null value: a=1, b=2, a=3
    // gives a=3, b=2.
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const auto& entry) { return entry.first == parameter.Key; });
    if (found != values.end())
      found->second = std::move(text);
    else
      values.emplace_back(parameter.Key, std::move(text));
  }
  if (isPurchase) {
    // Revenue and currency were set aside in the loop and now follow the other parameters; an
    // empty text is left out altogether.
    if (!revenue.empty() && !HasAttributionKey(values, "revenue")) values.emplace_back("revenue", revenue);
    if (!currency.empty() && !HasAttributionKey(values, "currency")) values.emplace_back("currency", currency);
    // The check sits after the values are complete, so the held-back line shows what would have
    // been sent.
    if (isSandbox && !AnalyticsCheats::IsPaymentAnalyticsEnabled()) {
      AnalyticsSendLogger::LogNotSentSandbox(kAttributionProviderName, eventName, &values);
      return true;
    }
  }
  AnalyticsSendLogger::LogSend(kAttributionProviderName, eventName, &values);
  _sdk->LogEvent(eventName, ToAttributionMap(values));
  return true;
}

bool AttributionAnalyticsController::LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) {
  if (!detailsData) throw std::invalid_argument("detailsData is null");
  using Analytics::Shared::EMediationSource;
  using sdk::analytics::MediationNetwork;
  // Without mediation info the source is Undefined, which takes the error branch below. The
  // revenue is still reported, under the custom network.
  const EMediationSource source = _mediationInfo ? _mediationInfo->MediationSource() : EMediationSource::Undefined;
  MediationNetwork network = MediationNetwork::Custom;
  if (source == EMediationSource::ApplovinMax) {
    network = MediationNetwork::FirstMediation;
  } else if (source != EMediationSource::XMediator) {
    // Only sources other than the two known ones come here: XMediator also uses the custom
    // network, but without an error.
    engine::Log::Error(fmt::format("{0}: Unknown mediation source {1}. ", kAttributionProviderName,
                                   Analytics::Shared::MediationSourceName(source)) +
                       "It has to be converted to the SDK's network by hand; the custom network is used instead.");
  }
  const std::string platform = detailsData->AdPlatform.value_or("");
  const std::string currency = detailsData->Currency.value_or("");
  // The list exists only for the log, so it is not built while the log is off.
  if (AnalyticsSendLogger::IsEnabled) {
    const AnalyticsSendLogger::StringParams logged{{"adPlatform", platform},
                                                   {"mediationNetwork", AttributionMediationName(network)},
                                                   {"currency", currency},
                                                   {"value", AttributionInvariant(detailsData->Value)}};
    AnalyticsSendLogger::LogSend(kAttributionProviderName, "logAdRevenue", &logged);
  }
  _sdk->LogAdRevenue(platform, network, currency, detailsData->Value, {});
  return true;
}

// Collects the optional extras of a purchase; an entry with no value is omitted rather than sent
// empty. The result is used both for the sandbox log line and for the event itself, so the two
// stay alike.
std::vector<std::pair<std::string, std::string>> AttributionAnalyticsController::AdditionalParameters(
    const Analytics::Data::PurchaseIAPDetails& purchase, int paymentMethod) const {
  std::vector<std::pair<std::string, std::string>> extra;
  const char* methodName = AttributionPaymentMethodName(paymentMethod);
  // The setting's key ends in the method name, so method 6 reads
  // "analytics.attribution1.storeCodes.WebGL". A method without a name, or one with no code
  // configured, yields no af_store.
  const std::string store =
      methodName && _settings ? _settings->GetString(std::string("analytics.attribution1.storeCodes.") + methodName, "")
                              : std::string();
  if (!store.empty()) extra.emplace_back("af_store", store);
  const std::string bundle = engine::Application::Identifier();
  if (!bundle.empty()) extra.emplace_back("bundle_id", bundle);
  if (purchase.OrderId && !purchase.OrderId->empty()) extra.emplace_back("af_order_id", *purchase.OrderId);
  if (purchase.WindowId && !purchase.WindowId->empty()) extra.emplace_back(WindowIdParam, *purchase.WindowId);
  return extra;
}

bool AttributionAnalyticsController::LogPurchase(const Analytics::Data::PurchaseIAPDetails& purchase) {
  const int method = _paymentChannel ? static_cast<int>(_paymentChannel->CurrentPaymentMethod())
                                     : static_cast<int>(sdk::store::EPaymentMethod::NotDefined);
  // Tested before the payment method, so a held-back sandbox purchase is logged whichever method
  // is in use.
  if (purchase.IsSandbox && !AnalyticsCheats::IsPaymentAnalyticsEnabled()) {
    if (AnalyticsSendLogger::IsEnabled) {
      // The extras are joined into one text such as "bundle_id=x, window_id=y" to fit a single
      // logged value.
      std::string joined;
      for (const auto& [key, value] : AdditionalParameters(purchase, method))
        joined += (joined.empty() ? "" : ", ") + key + "=" + value;
      const AnalyticsSendLogger::ObjectParams logged{{"ProductId", purchase.ProductId},
                                                     {"IsoCurrencyCode", purchase.IsoCurrencyCode},
                                                     {"LocalizedPrice", purchase.LocalizedPrice},
                                                     {"IsSandbox", purchase.IsSandbox},
                                                     {"additionalParameters", joined}};
      AnalyticsSendLogger::LogNotSentSandbox(kAttributionProviderName, "af_purchase", &logged);
    }
    return true;
  }
  // Purchases through this method end here without an event, a log line or an error.
  if (method == static_cast<int>(sdk::store::EPaymentMethod::StorePurchasing)) return true;
  // Only the two methods named here go on to send. The rest, including NotDefined when there is no
  // payment channel, are logged as an error and dropped.
  if (method != static_cast<int>(sdk::store::EPaymentMethod::Xsolla) &&
      method != static_cast<int>(sdk::store::EPaymentMethod::RuStore)) {
    const char* name = AttributionPaymentMethodName(method);
    engine::Log::Error(fmt::format("[{0}]: Can't determine or unsupported payment method={1}. ",
                                   kAttributionProviderName, name ? std::string(name) : std::to_string(method)) +
                       "ProductId=" + purchase.ProductId.value_or("null") +
                       ", Price=" + AttributionInvariant(purchase.LocalizedPrice) +
                       ", Currency=" + purchase.IsoCurrencyCode.value_or("null"));
    return true;
  }
  // The price uses the invariant culture, so 4.99 is sent as "4.99" on every device and needs no
  // comma replacement as in LogEvent.
  std::vector<std::pair<std::string, std::string>> values{{"af_revenue", AttributionInvariant(purchase.LocalizedPrice)},
                                                          {"af_currency", purchase.IsoCurrencyCode.value_or("")},
                                                          {"af_content_id", purchase.ProductId.value_or("")},
                                                          {"af_quantity", "1"}};
  // The fixed entries take precedence: an extra whose key is already present is dropped, which
  // keeps keys unique for the map.
  for (auto& [key, value] : AdditionalParameters(purchase, method))
    if (!HasAttributionKey(values, key)) values.emplace_back(key, std::move(value));
  AnalyticsSendLogger::LogSend(kAttributionProviderName, "af_purchase", &values);
  _sdk->LogEvent("af_purchase", ToAttributionMap(values));
  return true;
}
