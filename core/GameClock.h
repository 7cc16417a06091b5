#pragma once

#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/Exception.h"
#include "engine/Time.h"

// A source of the game's UTC time.
class IGameClock {
 public:
  virtual ~IGameClock() = default;
  virtual engine::DateTime UtcNow() const = 0;
};

// Time since the source started; never goes back and ignores changes of the device clock.
class IMonotonicClock {
 public:
  virtual ~IMonotonicClock() = default;
  virtual engine::TimeSpan Elapsed() const = 0;
};

// The device's UTC clock.
class SystemGameClock : public IGameClock {
 public:
  engine::DateTime UtcNow() const override;
};

class StopwatchMonotonicClock final : public IMonotonicClock {
 public:
  StopwatchMonotonicClock();
  engine::TimeSpan Elapsed() const override;

 private:
  engine::Stopwatch _stopwatch;
};

// A trusted UTC time that advances with a monotonic source, so a change of the device's date or time
// does not move it.
class AnchoredGameClock final : public IGameClock {
 public:
  // `monotonic` is required; `anchorUtc` is taken as UTC without conversion; `anchorMonotonic` is the
  // source's Elapsed at the moment `anchorUtc` was true.
  AnchoredGameClock(std::shared_ptr<IMonotonicClock> monotonic, engine::DateTime anchorUtc,
                    engine::TimeSpan anchorMonotonic);
  engine::DateTime UtcNow() const override;

 private:
  std::shared_ptr<IMonotonicClock> _monotonic;
  engine::DateTime _anchorUtc;
  engine::TimeSpan _anchorMonotonic;
};
