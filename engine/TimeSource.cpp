/*
 * Supplies the clocks behind TimeSource::Get(): the device's own, or a virtual set that moves by
 * explicit calls. Set publishes a source through an atomic pointer and keeps ownership in a list,
 * so readers take no lock. While that pointer is null, Get falls back to a real source built on
 * first use.
 */
#include "engine/TimeSource.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

namespace engine {

namespace {

std::int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct Installed {
  std::mutex mutex;
  // Grows with each installed source and is not trimmed, so a reference from Get stays valid after
  // a later Set.
  std::vector<std::shared_ptr<ITimeSource>> keepAlive;
  std::atomic<const ITimeSource*> current{nullptr};
};

Installed& State() {
  static Installed state;
  return state;
}

const ITimeSource& DefaultSource() {
  static RealTimeSource source;
  return source;
}

// The process start as the steady clock saw it when the first source was made.
std::int64_t ProcessStartNs() {
  // Evaluated once, so real sources made at different times count from the same origin and agree
  // on their ticks.
  static const std::int64_t start = SteadyNs();
  return start;
}

}  // namespace

RealTimeSource::RealTimeSource() : startNs_(ProcessStartNs()) {}

RealTimeSource::RealTimeSource(std::string_view zoneName)
    : startNs_(ProcessStartNs()), zone_(TimeZoneRules::FromName(zoneName)) {}

std::int64_t RealTimeSource::MonotonicTicks() const {
  // Whole 100 ns ticks, the rest dropped: 1,234 ns gives 12.
  return (SteadyNs() - startNs_) / 100;
}

std::int64_t RealTimeSource::UtcTicks() const {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return DateTime::UnixEpochTicks + ns / 100;
}

std::int64_t RealTimeSource::LocalOffsetTicks(std::int64_t utcTicks) const {
  if (zone_) return zone_->OffsetTicks(utcTicks);
  const std::time_t seconds =
      static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / TicksPerSecond);
  std::tm local{};
  // When the C library can't convert the time, local time equals UTC.
  if (!localtime_r(&seconds, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC, so UTC+1 gives 3600 before scaling to ticks.
  return static_cast<std::int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

VirtualTimeSource::VirtualTimeSource()
    : VirtualTimeSource(DateTime(2026, 1, 15, 9, 0, 0, 0, DateTimeKind::Utc)) {}

VirtualTimeSource::VirtualTimeSource(DateTime utcStart) : utc_(utcStart.Ticks()) {}

void VirtualTimeSource::Advance(TimeSpan span) {
  monotonic_.fetch_add(span.Ticks(), std::memory_order_acq_rel);
  utc_.fetch_add(span.Ticks(), std::memory_order_acq_rel);
}

void VirtualTimeSource::AdvanceWallClock(TimeSpan span) {
  utc_.fetch_add(span.Ticks(), std::memory_order_acq_rel);
}

void VirtualTimeSource::SetUtcNow(DateTime utc) {
  // The monotonic clock is left alone, so a jump of the wall time doesn't disturb running
  // stopwatches.
  utc_.store(utc.Ticks(), std::memory_order_release);
}

std::int64_t VirtualTimeSource::LocalOffsetTicks(std::int64_t utcTicks) const {
  if (auto zone = zone_.load(std::memory_order_acquire)) return zone->OffsetTicks(utcTicks);
  return offset_.load(std::memory_order_acquire);
}

void VirtualTimeSource::SetLocalOffset(TimeSpan offset) {
  // Stored before the zone is cleared: a reader that finds no zone then sees this offset and not
  // the one before it.
  offset_.store(offset.Ticks(), std::memory_order_release);
  zone_.store(nullptr, std::memory_order_release);
}

void VirtualTimeSource::SetLocalZone(std::string_view zoneName) {
  // FromName runs first, so an unknown name throws with the previous zone still in place.
  SetLocalZone(TimeZoneRules::FromName(zoneName));
}

void VirtualTimeSource::SetLocalZone(std::shared_ptr<const TimeZoneRules> zone) {
  zone_.store(std::move(zone), std::memory_order_release);
}

const ITimeSource& TimeSource::Get() {
  const ITimeSource* current = State().current.load(std::memory_order_acquire);
  return current ? *current : DefaultSource();
}

void TimeSource::Set(std::shared_ptr<ITimeSource> source) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // The raw pointer is taken before the move below empties `source`. Null makes Get use the
  // default source again.
  state.current.store(source.get(), std::memory_order_release);
  if (source) state.keepAlive.push_back(std::move(source));
}

void TimeSource::ResetToReal() {
  Set(nullptr);
}

}  // namespace engine
