#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

namespace sdk::analytics {
class ICloudAnalytics;
}

// Least form until IAnalyticsController exists. One provider, the sdk's cloud analytics. Calls before the
// consents are applied wait in a queue of at most 256 (the oldest dropped first, one warning). Values reach
// the cloud analytics as it takes them: integers as 64-bit integers, reals as doubles, texts as they are,
// null as "NULL", booleans as "True" or "False", enumeration members by name, anything else as its invariant
// text.
class AnalyticsEventDispatcher : public IAnalyticsEventDispatcher {
 public:
  static constexpr std::size_t MaxQueued = 256;

  using Inject = engine::di::Deps<sdk::analytics::ICloudAnalytics>;
  explicit AnalyticsEventDispatcher(std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics);

  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
  // The cloud analytics has no crash-log channel: the line is ignored once consents are applied.
  void LogCrashlyticEvent(const std::string& message) override;

  // The player's consents are known: the queue is sent in order and later calls go straight out.
  void NotifyConsentsApplied() override;
  bool ConsentsApplied() const { return _consentsApplied; }
  std::size_t QueuedCount() const { return _queue.size(); }

 private:
  struct Queued {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
  };
  void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters);

  std::shared_ptr<sdk::analytics::ICloudAnalytics> _analytics;
  std::deque<Queued> _queue;
  bool _consentsApplied = false;
  bool _overflowWarned = false;
};
