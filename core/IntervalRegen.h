#pragma once

#include <cstdint>

#include "engine/DateTime.h"

// What a regeneration check answers: units to add now, the last-claim anchor to store, and the countdown to
// the next unit.
struct IntervalRegenResult {
  std::int32_t ToAdd = 0;
  engine::DateTime NextClaimTime;
  // Zero when no unit is pending or the interval is invalid.
  engine::TimeSpan TimeUntilNext;

  bool operator==(const IntervalRegenResult&) const = default;
};

// Regeneration by interval: one unit per whole interval since the last claim, up to a maximum.
class IIntervalRegen {
 public:
  virtual ~IIntervalRegen() = default;
  // `lastClaim` of DateTime::MinValue() means never claimed. Units beyond the maximum are lost, not banked:
  // the anchor still moves over every whole interval that passed.
  virtual IntervalRegenResult Calculate(engine::DateTime now, engine::DateTime lastClaim,
                                        engine::TimeSpan interval, std::int32_t current,
                                        std::int32_t max) const = 0;
};

class IntervalRegen final : public IIntervalRegen {
 public:
  IntervalRegenResult Calculate(engine::DateTime now, engine::DateTime lastClaim, engine::TimeSpan interval,
                                std::int32_t current, std::int32_t max) const override;
};
