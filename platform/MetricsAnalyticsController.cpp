/*
 * Translates the game's analytics calls into calls on the mobile-analytics SDK. Each sending
 * method first checks that the SDK is activated and returns false when it is not, so callers can
 * tell a skipped report from one handed over. Event parameters are converted to a JSON object and
 * passed on as text, and ad details are copied into the SDK's revenue record.
 */
#include "platform/MetricsAnalyticsController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "platform/AnalyticsDetails.h"
#include "sdk/analytics/MobileAnalytics.h"
#include "sdk/core/SdkSettings.h"

namespace {

constexpr const char* kMetricsProviderName = "MetricsAnalyticsController";
constexpr const char* kMetricsDefaultErrorGroup = "dromak_crash_events";

// Keeps the JSON type of each listed kind, so an Int32 of 5 is written as 5 and not as "5".
engine::Json MetricsValueJson(const engine::Value& value) {
  using Kind = engine::Value::Kind;
  switch (value.GetKind()) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool:
      return value.As<bool>();
    case Kind::Int32:
      return value.As<std::int32_t>();
    case Kind::Int64:
      return value.As<std::int64_t>();
    case Kind::UInt64:
      return value.As<std::uint64_t>();
    case Kind::Float:
      return value.As<float>();
    case Kind::Double:
      return value.As<double>();
    case Kind::Enum:
      // An enumeration is written as its underlying number, not its name.
      return value.As<engine::BoxedEnum>().value;
    case Kind::Json:
      return value.As<engine::Json>();
    default:
      // Other kinds become text in the invariant culture, so the device's regional settings do not
      // change what is sent.
      return value.ToString(engine::CultureInfo::Invariant());
  }
}

sdk::analytics::MetricsAdRevenue::AdType MetricsAdType(EAdFormat format) {
  using AdType = sdk::analytics::MetricsAdRevenue::AdType;
  switch (format) {
    case EAdFormat::Banner:
      return AdType::Banner;
    case EAdFormat::Interstitial:
      return AdType::Interstitial;
    case EAdFormat::Rewarded:
      return AdType::Rewarded;
    case EAdFormat::Native:
      return AdType::Native;
  }
  // Reached by a format value outside the four cases above, so the revenue is still reported.
  return AdType::Other;
}

}  // namespace

MetricsAnalyticsController::MetricsAnalyticsController(std::shared_ptr<sdk::analytics::IMobileAnalytics> sdk,
                                                       std::shared_ptr<const sdk::SdkSettings> settings)
    : _sdk(std::move(sdk)) {
  // Settings are optional: a null pointer falls back to the current ones, and the error group has
  // a default of its own.
  if (!settings) settings = sdk::SdkSettings::Current();
  _errorGroupId = settings->GetString("analytics.metrics.errorGroupId", kMetricsDefaultErrorGroup);
}

// Also false when there is no SDK object, so the methods that check this first can use _sdk
// without a null check.
bool MetricsAnalyticsController::Activated() const { return _sdk && _sdk->IsActivated(); }

engine::Json MetricsAnalyticsController::EventDataJson(const std::vector<AnalyticsParameter>& parameters) {
  engine::Json out = engine::Json::object();
  // Assignment by key keeps one value per key; should a key repeat, the later value wins.
  for (const auto& [key, value] : AnalyticsParameterExtensions::ToEventData(parameters)) out[key] = MetricsValueJson(value);
  return out;
}

// Returns false for null details or an inactive SDK without logging, unlike the crash and
// publisher events, which warn.
bool MetricsAnalyticsController::LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) {
  if (!Activated() || !detailsData) return false;
  sdk::analytics::MetricsAdRevenue revenue;
  revenue.revenue = detailsData->Value;
  revenue.currency = detailsData->Currency.value_or("");
  // Covers both an absent and an empty currency, since value_or has already turned the first into
  // the second.
  if (revenue.currency.empty()) revenue.currency = "USD";
  revenue.adNetwork = detailsData->AdSource.value_or("");
  revenue.adUnitId = detailsData->AdUnitName.value_or("");
  revenue.placement = detailsData->RewardedPlacement().value_or("");
  revenue.precision = detailsData->Precision.value_or("");
  revenue.adType = MetricsAdType(detailsData->EAdFormat);
  _sdk->ReportAdRevenue(revenue);
  return true;
}

bool MetricsAnalyticsController::LogCrashEvent(const std::string& message) {
  if (!Activated()) {
    engine::Log::Warning(std::string("[") + kMetricsProviderName + "]: SDK is not activated, crash event skipped: " +
                         message);
    return false;
  }
  _sdk->ReportError(_errorGroupId, message);
  return true;
}

bool MetricsAnalyticsController::LogPublisherEvent(const std::string& eventName,
                                                   const std::vector<AnalyticsParameter>& parameters, bool force) {
  if (!Activated()) {
    engine::Log::Warning(std::string("[") + kMetricsProviderName +
                         "]: SDK is not activated, publisher event skipped: " + eventName);
    return false;
  }
  _sdk->ReportEvent(eventName, EventDataJson(parameters).dump());
  // A forced event asks the SDK to send its buffer at once; it must come after ReportEvent so that
  // this event is included.
  if (force) _sdk->SendEventsBuffer();
  return true;
}
