#pragma once

#include <memory>
#include <string>

#include "core/TimeProviderModel.h"
#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"

// Named countdowns kept in the player's save. A key that is not stored reads as expired, with zero time left,
// an end time of now and an expiry that never fires. Main thread only.
class ITimeProvider {
 public:
  using TimeLeft = std::shared_ptr<const engine::rx::ReadOnlyReactiveProperty<engine::TimeSpan>>;

  virtual ~ITimeProvider() = default;

  // A stored event that is still running is kept as it is; an expired one is replaced.
  virtual void TryStartEvent(const std::string& key, engine::DateTime startTimeUtc,
                             engine::TimeSpan duration) = 0;
  // Whether the key is stored; isExpired is false when it is not.
  virtual bool TryLoadEvent(const std::string& key, bool& isExpired) = 0;
  // Flags of this launch, cleared at every UTC day rollover.
  virtual bool OnePerDayEventUsed(const std::string& key) const = 0;
  virtual void MarkOnePerDayEventUsed(const std::string& key) = 0;
  // Refreshed once a second; negative for an event that ran out while the game was closed, until the first
  // refresh.
  virtual TimeLeft GetTimeLeft(const std::string& key) = 0;
  // Fires once when the event runs out while the game runs. Subscribe after starting or loading the event.
  virtual engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string& key) = 0;
  // Not yet at the exact end tick.
  virtual bool IsExpired(const std::string& key) const = 0;
  virtual engine::DateTime GetEndTime(const std::string& key) const = 0;
  virtual std::string FormatTimerString(engine::TimeSpan duration) const = 0;
  virtual std::string FormatTimerString(float seconds) const = 0;

  void TryStartEvent(ETimeProviderEvent key, engine::DateTime startTimeUtc, engine::TimeSpan duration) {
    TryStartEvent(KeyOf(key), startTimeUtc, duration);
  }
  bool TryLoadEvent(ETimeProviderEvent key, bool& isExpired) { return TryLoadEvent(KeyOf(key), isExpired); }
  TimeLeft GetTimeLeft(ETimeProviderEvent key) { return GetTimeLeft(KeyOf(key)); }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(ETimeProviderEvent key) {
    return OnEventExpired(KeyOf(key));
  }
  bool IsExpired(ETimeProviderEvent key) const { return IsExpired(KeyOf(key)); }
  engine::DateTime GetEndTime(ETimeProviderEvent key) const { return GetEndTime(KeyOf(key)); }

  static std::string KeyOf(ETimeProviderEvent key) { return engine::Enum::ToString(key); }
};
