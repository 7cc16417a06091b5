/*
 * Keeps regeneration progress as a single moment: time since the origin is progress, and Take
 * moves the origin forward by what it pays out.
 */
#include "economy/currency/EnergyRegenClock.h"

#include <algorithm>
#include <cmath>

void EnergyRegenClock::Reset(engine::DateTime fromUtc, double carrySeconds) {
  // A carry of 30 puts the origin 30 seconds earlier, so that much of the first period has already
  // run.
  FromUtc = fromUtc - engine::TimeSpan::FromSeconds(std::max(0.0, carrySeconds));
}

double EnergyRegenClock::ElapsedSeconds(engine::DateTime nowUtc) const {
  return std::max(0.0, (nowUtc - FromUtc).TotalSeconds());
}

std::int32_t EnergyRegenClock::Take(engine::DateTime nowUtc, double cooldownSeconds, std::int32_t missing) {
  if (cooldownSeconds <= 0 || missing < 1 || nowUtc < FromUtc) {
    FromUtc = nowUtc;
    return 0;
  }
  const auto periods = static_cast<std::int64_t>((nowUtc - FromUtc).TotalSeconds() / cooldownSeconds);
  if (periods < missing) {
    // With a cooldown of 120, 300 seconds passed and 5 missing, this pays 2 and advances the
    // origin by 240, leaving 60 seconds towards the next.
    FromUtc = FromUtc + engine::TimeSpan::FromSeconds(static_cast<double>(periods) * cooldownSeconds);
    return static_cast<std::int32_t>(periods);
  }
  FromUtc = nowUtc;
  return missing;
}

void EnergyRegenClock::Shift(engine::TimeSpan delta) {
  if (FromUtc == engine::DateTime::MinValue()) return;
  FromUtc += delta;
}
