#include "core/TimeJumpMeter.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace time_jump_meter_tests {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct Step {
  enum class Op { Tick, Start, Shift } op;
  // Tick and Start: how far the clock moved since the previous step. Shift: the delta.
  double seconds;
  std::int32_t expected = 0;  // Tick only
};

struct Scenario {
  std::string name;
  std::vector<Step> steps;
};

Step Tick(double advance, std::int32_t expected = 0) {
  return {Step::Op::Tick, advance, expected};
}
Step Start(double advance) {
  return {Step::Op::Start, advance};
}
Step Shift(double delta) {
  return {Step::Op::Shift, delta};
}

class TimeJumpMeterTest : public ::testing::TestWithParam<Scenario> {};

// Gaps to the tick: some scenarios sit a tick away from the one-second boundary.
static TimeSpan Exact(double seconds) {
  return TimeSpan::FromTicks(std::llround(seconds * engine::TicksPerSecond));
}

TEST_P(TimeJumpMeterTest, CountsWholeSecondsOfJumps) {
  TimeJumpMeter meter;
  DateTime now(2026, 1, 15, 9, 0, 0, 0, DateTimeKind::Utc);
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    switch (step.op) {
      case Step::Op::Tick:
        now += Exact(step.seconds);
        EXPECT_EQ(meter.Tick(now), step.expected);
        break;
      case Step::Op::Start:
        now += Exact(step.seconds);
        meter.Start(now);
        break;
      case Step::Op::Shift:
        meter.Shift(Exact(step.seconds));
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, TimeJumpMeterTest,
    ::testing::Values(
        // Half-second gaps never add up to a jump: after ten of them a 2.5 s gap still counts 2.
        Scenario{"ShortGapsCountNothing",
                 {Tick(1000), Tick(0.5), Tick(0.5), Tick(0.5), Tick(0.5), Tick(0.5), Tick(0.5), Tick(0.5),
                  Tick(0.5), Tick(0.5), Tick(0.5), Tick(2.5, 2)}},
        Scenario{"ExactlyOneSecondIsNotAJump", {Tick(0), Tick(1), Tick(1), Tick(1.0000001, 1)}},
        Scenario{"FractionCarriesToTheNextJump", {Tick(0), Tick(2.5, 2), Tick(1.6, 2), Tick(1.95, 2)}},
        Scenario{"NegativeGapRebases", {Tick(0), Tick(-5), Tick(2.5, 2)}},
        // Without the shift the tick would count 10; the 0.2 s left is a short gap and carries nothing.
        Scenario{"ShiftHidesACorrection", {Tick(0), Shift(10), Tick(10.2), Tick(1.9, 1)}},
        Scenario{"ShiftBeforeStartDoesNothing", {Shift(10), Tick(0), Tick(2, 2)}},
        Scenario{"StartDropsTheCarriedFraction", {Tick(0), Tick(2.5, 2), Start(0), Tick(1.6, 1)}},
        Scenario{"JumpBeyondInt32IsCappedAndTheRestCarried",
                 {Tick(0), Tick(static_cast<double>(kMax) + 10.5, kMax), Tick(2, 12)}}),
    [](const auto& info) { return info.param.name; });

}  // namespace time_jump_meter_tests
