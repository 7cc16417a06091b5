#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/time/TimeZone.h"

namespace engine {

// The one source every clock reads: monotonic ticks since process start, wall-clock UTC ticks and the
// local zone's offset. Reads are safe from any thread.
class ITimeSource {
 public:
  virtual ~ITimeSource() = default;
  // 100 ns ticks since the process started; never goes back; stands still while the process is suspended.
  virtual std::int64_t MonotonicTicks() const = 0;
  // The device's wall clock as DateTime ticks (UTC).
  virtual std::int64_t UtcTicks() const = 0;
  // Offset of the local zone from UTC at the given UTC instant, daylight saving included.
  virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const = 0;
  // Whether the frame loop should sleep to pace frames in real time.
  virtual bool IsVirtual() const { return false; }
};

// The device clocks. The local zone is the C library's (TZ, /etc/localtime) unless one is named.
class RealTimeSource final : public ITimeSource {
 public:
  RealTimeSource();
  // A zone by IANA name or POSIX rule (see TimeZoneRules::FromName); throws ArgumentError when unknown.
  explicit RealTimeSource(std::string_view zoneName);
  std::int64_t MonotonicTicks() const override;
  std::int64_t UtcTicks() const override;
  std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;

 private:
  std::int64_t startNs_;
  std::shared_ptr<const TimeZoneRules> zone_;
};

// Clocks set by tests: nothing moves unless the test moves it.
class VirtualTimeSource final : public ITimeSource {
 public:
  // Starts at monotonic 0 and a fixed wall time (2026-01-15 09:00 UTC), zone offset zero.
  VirtualTimeSource();
  explicit VirtualTimeSource(DateTime utcStart);

  std::int64_t MonotonicTicks() const override { return monotonic_.load(std::memory_order_acquire); }
  std::int64_t UtcTicks() const override { return utc_.load(std::memory_order_acquire); }
  std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;
  bool IsVirtual() const override { return true; }

  // Real time passes: monotonic and wall clock move together.
  void Advance(TimeSpan span);
  // The process is suspended: only the wall clock moves.
  void AdvanceWallClock(TimeSpan span);
  void SetUtcNow(DateTime utc);
  // A fixed offset, no daylight saving.
  void SetLocalOffset(TimeSpan offset);
  // A zone with its daylight rules, by IANA name ("Europe/Berlin") or POSIX rule
  // ("CET-1CEST,M3.5.0,M10.5.0/3"); throws ArgumentError when unknown.
  void SetLocalZone(std::string_view zoneName);
  void SetLocalZone(std::shared_ptr<const TimeZoneRules> zone);

 private:
  std::atomic<std::int64_t> monotonic_{0};
  std::atomic<std::int64_t> utc_;
  std::atomic<std::int64_t> offset_{0};
  // When set, the zone's rules win over offset_.
  std::atomic<std::shared_ptr<const TimeZoneRules>> zone_;
};

class TimeSource {
 public:
  // The installed source; a RealTimeSource until something else is installed.
  static const ITimeSource& Get();
  // Installs a source. Earlier sources stay alive, since other threads may still be reading them.
  static void Set(std::shared_ptr<ITimeSource> source);
  static void ResetToReal();
};

}  // namespace engine
