#include "platform/AnalyticsEventDispatcher.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "sdk/analytics/CloudAnalytics.h"

namespace {

sdk::analytics::ParameterValue ToCloudValue(const engine::Value& value) {
  using Kind = engine::Value::Kind;
  switch (value.GetKind()) {
    case Kind::Null:
      return std::string("NULL");
    case Kind::Int32:
      return static_cast<std::int64_t>(value.As<std::int32_t>());
    case Kind::Int64:
      return value.As<std::int64_t>();
    case Kind::Float:
      return static_cast<double>(value.As<float>());
    case Kind::Double:
      return value.As<double>();
    case Kind::String:
      return value.As<std::string>();
    default:
      return value.ToString(engine::CultureInfo::Invariant());
  }
}

}  // namespace

AnalyticsEventDispatcher::AnalyticsEventDispatcher(std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics)
    : _analytics(std::move(analytics)) {}

void AnalyticsEventDispatcher::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters) {
  if (_consentsApplied) {
    Send(eventName, parameters);
    return;
  }
  if (_queue.size() >= MaxQueued) {
    _queue.pop_front();
    if (!_overflowWarned) {
      _overflowWarned = true;
      engine::Log::Warning(
          fmt::format("[AnalyticsEventDispatcher] queue full ({}), dropping the oldest events", MaxQueued));
    }
  }
  _queue.push_back({eventName, parameters});
}

void AnalyticsEventDispatcher::LogCrashlyticEvent(const std::string&) {}

void AnalyticsEventDispatcher::NotifyConsentsApplied() {
  if (_consentsApplied) return;
  _consentsApplied = true;
  while (!_queue.empty()) {
    Queued next = std::move(_queue.front());
    _queue.pop_front();
    Send(next.name, next.parameters);
  }
}

void AnalyticsEventDispatcher::Send(const std::string& eventName,
                                    const std::vector<AnalyticsParameter>& parameters) {
  if (!_analytics) return;
  std::vector<sdk::analytics::Parameter> converted;
  converted.reserve(parameters.size());
  for (const auto& p : parameters) converted.push_back({p.Key, ToCloudValue(p.Value)});
  try {
    _analytics->LogEvent(eventName, converted);
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[AnalyticsEventDispatcher] provider failed on '{}': {}", eventName, e.what()));
  }
}
