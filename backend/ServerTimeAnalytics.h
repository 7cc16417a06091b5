/*
 * Declares the names used in the server time reports and the class that sends them. The dispatcher
 * receives these names as they stand, so changing one changes the data it gets. The dispatcher is
 * resolved when an event is sent, not at construction, so this object can be made before it.
 */
#pragma once

#include <string>
#include <vector>

#include "backend/IServerTimeAnalytics.h"
#include "engine/di/Deps.h"
#include "startup/foundation/AnalyticsParameter.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// Sends the server time events through the analytics dispatcher; sends nothing when there is none.
class ServerTimeAnalytics final : public IServerTimeAnalytics {
 public:
  static constexpr const char* SyncFailedEvent = "ServerTimeSyncFailed";
  static constexpr const char* DriftEvent = "ServerTimeDrift";
  static constexpr const char* Disabled404Event = "ServerTimeDisabled404";
  static constexpr const char* SanitizedEvent = "ServerTimeSanitized";
  static constexpr const char* OfflineAheadEvent = "ServerTimeOfflineAhead";
  static constexpr const char* CodeParameter = "Code";
  static constexpr const char* AttemptParameter = "Attempt";
  static constexpr const char* ReasonParameter = "Reason";
  // Shared by three events: for drift it grades the size of the device offset, for the sanitized
  // and offline events the span passed as maxAhead.
  static constexpr const char* BucketParameter = "Bucket";
  static constexpr const char* DirectionParameter = "Direction";
  static constexpr const char* SourceParameter = "Source";
  static constexpr const char* CountParameter = "Count";
  // In UTF-16 code units.
  static constexpr int MaxReasonLength = 120;

  using Inject = engine::di::Deps<engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>>;
  using Interfaces = engine::di::Implements<IServerTimeAnalytics>;
  explicit ServerTimeAnalytics(engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> dispatcher)
      : _dispatcher(std::move(dispatcher)) {}

  // The reason is cut to MaxReasonLength: a text of 200 code units goes out as its first 120.
  void SyncFailed(std::int64_t httpCode, std::int32_t attempt,
                  const std::optional<std::string>& reason) override;
  // The sign matters: an offset above zero is reported as device_behind, anything else, zero
  // included, as device_ahead.
  void Drift(engine::TimeSpan deviceOffset) override;
  void Disabled404() override;
  void Sanitized(const std::string& source, std::int32_t count, engine::TimeSpan maxAhead) override;
  void OfflineAhead(engine::TimeSpan maxAhead) override;

  // "lt_5m", "5m_1h", "1h_1d", "1d_7d", "7d_30d" or "gte_30d"; each bucket holds its lower edge.
  static std::string Bucket(engine::TimeSpan duration);

 private:
  void Send(const char* eventName, std::vector<AnalyticsParameter> parameters);

  // Value() is asked again on each Send and may give null.
  engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> _dispatcher;
};
