#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Time.h"
#include "engine/TimeSource.h"
#include "engine/input/Input.h"
#include "tests/support/Harness.h"

namespace harness_runs_tests {

using testing_support::Harness;

// Two runs in one test, as two launches of the game: the later harness's start ends the earlier run, which lets
// go of its held press and cannot run on; the later run keeps its own virtual clock whichever harness is
// destroyed first, and once both are gone the device's clocks are back.
TEST(HarnessRunsTest, ALaterRunKeepsItsClockAndStartsWithNothingHeldWhicheverHarnessGoesFirst) {
  for (const bool earlierGoesFirst : {true, false}) {
    SCOPED_TRACE(earlierGoesFirst ? "the earlier harness goes first" : "the later harness goes first");
    auto earlier = std::make_unique<Harness>(0.5);
    earlier->Boot();
    earlier->RunFrames(2);
    engine::Input::QueueMouseButton(0, true, {10, 10});
    earlier->RunFrames(1);
    ASSERT_TRUE(engine::Input::GetMouseButton(0));

    auto later = std::make_unique<Harness>(0.25);
    EXPECT_FALSE(earlier->IsLive());
    EXPECT_TRUE(later->IsLive());
    EXPECT_THROW(earlier->RunFrames(1), std::logic_error);
    if (earlierGoesFirst) earlier.reset();

    EXPECT_EQ(&engine::TimeSource::Get(), &later->clock());
    later->Boot();
    later->RunFrames(5);
    EXPECT_EQ(engine::Time::frameCount(), 5);
    EXPECT_DOUBLE_EQ(engine::Time::timeAsDouble(), 1.25) << "five frames of the later run's step";
    EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "the earlier run's press went with it";
    engine::Input::QueueMouseButton(0, true, {20, 20});
    later->RunFrames(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0)) << "a new press in the later run is a press";

    later.reset();
    earlier.reset();
    EXPECT_FALSE(engine::TimeSource::Get().IsVirtual());
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
  }
}

}  // namespace harness_runs_tests
