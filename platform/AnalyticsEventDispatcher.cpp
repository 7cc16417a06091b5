#include "platform/AnalyticsEventDispatcher.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Log.h"
#include "sdk/analytics/CloudAnalytics.h"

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

void AnalyticsEventDispatcher::ApplyConsents() {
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
  for (const auto& p : parameters) {
    sdk::analytics::ParameterValue value = std::visit(
        [](const auto& v) -> sdk::analytics::ParameterValue {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            return v;
          else
            return static_cast<std::int64_t>(v);
        },
        p.Value);
    converted.push_back({p.Key, std::move(value)});
  }
  try {
    _analytics->LogEvent(eventName, converted);
  } catch (const std::exception& e) {
    engine::Log::Error(
        fmt::format("[AnalyticsEventDispatcher] provider failed on '{}': {}", eventName, e.what()));
  }
}
