/*
 * Checks the personal milestone track: how points collect, how a claim moves to the next
 * milestone, and how the stored group id is repaired. Points come either from tiles, through the
 * tracker, or from a direct write to the storage, which raises no event and so lets a test pick an
 * exact balance before a claim. Advancing subtracts the reached goal and carries the rest over,
 * and the events logged by the fixture show what listeners hear. The remaining tests cover group
 * ids that cannot be found and the creation of a track.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/liveops/tests/RatRaceTestSupport.h"

namespace rat_race_personal_tests {

using rat_race_test_support::EventLog;
using rat_race_test_support::RaceWorld;
using rat_race_test_support::Tables;

// The "track" group's thresholds are 100, 250 and 500: goals of 100, 150 and 250.
struct PersonalFixture : ::testing::Test {
  PersonalFixture() {
    world.CreateRun();
    events.Watch(world.personal->OnPersonalProgressChanged(), "changed");
    events.Watch(world.personal->OnCurrentMilestoneCompleted(), "collected");
    events.Watch(world.personal->OnPersonalProgressCompleted(), "finished");
  }
  // Starts from -1, a value that is no goal, so a call that leaves it unwritten stands out.
  std::int32_t Goal() {
    std::int32_t goal = -1;
    EXPECT_TRUE(world.personal->TryGetCurrentMilestoneGoal("race", goal));
    return goal;
  }
  RaceWorld world;
  EventLog events;
};

// With a goal of 100, a claim at 120 points moves to milestone 1 with 20 points left. That is
// below its goal of 150, so the claim raises the change and no completion.
TEST_F(PersonalFixture, AClaimCarriesThePointsBeyondTheGoal) {
  EXPECT_EQ(Goal(), 100);
  world.storage->SetPersonalProgress("race", 120);
  world.personal->AdvanceToNextMilestone("race");
  EXPECT_EQ(world.storage->GetPersonalMilestoneIndex("race"), 1);
  EXPECT_EQ(world.storage->GetPersonalProgress("race"), 20);
  EXPECT_FALSE(world.personal->IsCurrentMilestoneCompleted("race"));
  EXPECT_EQ(Goal(), 150);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"changed:race"}));
}

// A claim at 400 points leaves 300, which already covers the next goal of 150, so the completion
// is raised within the same call. It does not advance by itself: a second claim is needed, leaving
// 150 of 250 on the last milestone.
TEST_F(PersonalFixture, CarriedPointsThatReachTheNextGoalCompleteItAtOnce) {
  world.storage->SetPersonalProgress("race", 400);
  world.personal->AdvanceToNextMilestone("race");
  EXPECT_EQ(world.storage->GetPersonalProgress("race"), 300);
  EXPECT_TRUE(world.personal->IsGoalPointsCollected("race"));
  EXPECT_EQ(events.lines, (std::vector<std::string>{"changed:race", "collected:race"}));
  world.personal->AdvanceToNextMilestone("race");
  EXPECT_EQ(world.storage->GetPersonalMilestoneIndex("race"), 2);
  EXPECT_EQ(world.storage->GetPersonalProgress("race"), 150);
  EXPECT_FALSE(world.personal->IsNextMilestoneIndexAvailable("race"));

  // The last claim finishes the track: tracking stops and later tiles add nothing.
  events.lines.clear();
  // Replaces the 150 carried points with exactly the last goal. This claim has no next milestone
  // to move to, so the progress stays at 250 instead of being reduced.
  world.storage->SetPersonalProgress("race", 250);
  world.personal->AdvanceToNextMilestone("race");
  EXPECT_EQ(events.lines, (std::vector<std::string>{"changed:race", "finished:race"}));
  EXPECT_TRUE(world.personal->IsPersonalProgressFullyCompleted("race"));
  EXPECT_FALSE(world.personal->IsTracking("race"));
  // Asking to track a finished track must have no effect, or the 2 tiles would lift the progress
  // to 254.
  world.personal->StartTracking("race");
  RaceWorld::PassTiles(2);
  EXPECT_EQ(world.storage->GetPersonalProgress("race"), 250);
}

TEST_F(PersonalFixture, TheTileThatCrossesTheGoalRaisesTheCompletionOnce) {
  world.personal->StartTracking("race");
  // 49 tiles give 98 points, just below the goal of 100, and the next tile reaches it. The 5 after
  // that bring 110 and raise a change each, 55 in total, but no second completion.
  RaceWorld::PassTiles(49);
  EXPECT_EQ(events.Count("collected:race"), 0u);
  RaceWorld::PassTiles(1);
  EXPECT_EQ(events.Count("collected:race"), 1u);
  RaceWorld::PassTiles(5);
  EXPECT_EQ(events.Count("collected:race"), 1u);
  EXPECT_EQ(events.Count("changed:race"), 55u);
  EXPECT_EQ(world.storage->GetPersonalProgress("race"), 110) << "no cap before the claim";
}

TEST_F(PersonalFixture, AGroupNoLongerConfiguredIsRestoredFromTheEventsTable) {
  world.storage->SetPersonalMilestoneId("race", "old_track");
  world.storage->SetPersonalMilestoneIndex("race", 1);
  world.storage->SetPersonalProgress("race", 40);
  engine::LogCapture log;
  // The stored id is replaced by the one in the events table, while the index and the points
  // survive: the player stays at milestone 1 with 40 points.
  EXPECT_TRUE(world.personal->EnsurePersonalMilestoneId("race"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[RatRacePersonalProgressController] Restoring PersonalMilestoneId for event 'race': "
                           "'old_track' -> 'track' (status=NotStarted)"))
      << log.Dump();
  EXPECT_EQ(world.storage->GetPersonalMilestoneId("race"), "track");
  EXPECT_EQ(world.storage->GetPersonalMilestoneIndex("race"), 1);
  EXPECT_EQ(world.storage->GetPersonalProgress("race"), 40);
}

TEST(RatRacePersonalTest, AGroupThatCannotBeResolvedIsReportedOnceUntilItResolves) {
  // The events table names a group that is not configured either, so the repair has nothing to
  // fall back on.
  RaceWorld world(Tables(R"([{"EventId": "race", "GoalProgress": "PassTile 2", "StageIdDefault": "s1",
                             "PersonalMilestonesId": "missing"}])"));
  world.storage->CreateEvent("race");
  world.storage->SetPersonalMilestoneId("race", "gone");
  engine::LogCapture log;
  const std::string error =
      "[RatRacePersonalProgressController] Cannot resolve personal milestone for event 'race'. storedId='gone', "
      "configId='missing', status=NotStarted";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(world.personal->EnsurePersonalMilestoneId("race"));
  std::int32_t goal = 5;
  // A failed lookup overwrites the 5 with 0. It is the fourth failure in a row, yet the error is
  // still logged once.
  EXPECT_FALSE(world.personal->TryGetCurrentMilestoneGoal("race", goal));
  EXPECT_EQ(goal, 0);
  EXPECT_EQ(log.Count(error), 1u) << log.Dump();
  world.storage->SetPersonalMilestoneId("race", "track");
  // A successful check re-arms the report, so the next failure is logged again.
  EXPECT_TRUE(world.personal->EnsurePersonalMilestoneId("race"));
  world.storage->SetPersonalMilestoneId("race", "gone");
  EXPECT_FALSE(world.personal->EnsurePersonalMilestoneId("race"));
  EXPECT_EQ(log.Count(error), 2u) << "reported again after it resolved";
}

TEST(RatRacePersonalTest, ATrackIsCreatedOnlyForAMilestoneThatExists) {
  RaceWorld world;
  world.storage->CreateEvent("race");
  engine::LogCapture log;
  // The group has indices 0 to 2, so 3 is refused and the run keeps no group id.
  world.personal->CreatePersonalProgress("race", "track", 3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot start personal progress for event race milestone track index 3!"));
  EXPECT_EQ(world.storage->GetPersonalMilestoneId("race"), "");
  // The index is checked for existence but not used as the starting point: 2 is accepted and the
  // run still starts at 0.
  world.personal->CreatePersonalProgress("race", "track", 2);
  EXPECT_EQ(world.storage->GetPersonalMilestoneId("race"), "track");
  EXPECT_EQ(world.storage->GetPersonalMilestoneIndex("race"), 0) << "the track always begins at milestone 0";
}

}  // namespace rat_race_personal_tests
