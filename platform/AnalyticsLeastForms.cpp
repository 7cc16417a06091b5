/*
 * Forwards the game's events to the cloud analytics, converting each engine value to a type the
 * SDK takes. Without an analytics object the LogEvent methods answer false and send nothing.
 */
#include "platform/AnalyticsLeastForms.h"

#include <utility>

#include "engine/globalization/CultureInfo.h"
#include "sdk/analytics/CloudAnalytics.h"

namespace {

sdk::analytics::ParameterValue ToCloudEventValue(const engine::Value& value) {
  using Kind = engine::Value::Kind;
  switch (value.GetKind()) {
    case Kind::Null:
      return std::string("NULL");
    case Kind::Int32:
      // Widened so that both integer kinds reach the SDK as one type.
      return static_cast<std::int64_t>(value.As<std::int32_t>());
    case Kind::Int64:
      return value.As<std::int64_t>();
    case Kind::Float:
      // Widening keeps the float's own rounding: 0.1f goes out as about 0.10000000149.
      return static_cast<double>(value.As<float>());
    case Kind::Double:
      return value.As<double>();
    case Kind::String:
      return value.As<std::string>();
    default:
      // The invariant culture keeps the text the same whatever the device's language.
      return value.ToString(engine::CultureInfo::Invariant());
  }
}

}  // namespace

CloudEventsAnalytics::CloudEventsAnalytics(std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics)
    : _analytics(std::move(analytics)) {}

bool CloudEventsAnalytics::LogEvent(const std::string& eventName) {
  if (!_analytics) return false;
  _analytics->LogEvent(eventName);
  return true;
}

bool CloudEventsAnalytics::LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
  return LogEvent(eventName, parameters, false);
}

bool CloudEventsAnalytics::LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                                    bool) {
  // The sandbox flag is left unnamed and has no effect here; the dispatcher has already filtered
  // by it.
  if (!_analytics) return false;
  std::vector<sdk::analytics::Parameter> converted;
  // Order and repeated keys are kept: one entry goes out for each one received.
  converted.reserve(parameters.size());
  for (const AnalyticsParameter& p : parameters) converted.push_back({p.Key, ToCloudEventValue(p.Value)});
  _analytics->LogEvent(eventName, converted);
  return true;
}
