/*
 * Exercises experience gains and losses end to end through a StatsWorld, where the hero level is
 * worked out from the stored Experience statistic. The fixture subscribes to both controller
 * events before a test body runs, so whatever a test does is recorded in changes and levels. Each
 * test then compares these records, the currency balances and the play events with what it
 * expects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/currency/Economy.h"
#include "player/IPlayerExperienceController.h"
#include "player/tests/PlayerTestSupport.h"

namespace player_experience_controller_tests {

using player_testing::PlayEventLog;
using player_testing::StatsWorld;

struct Balances {
  std::int32_t seeds, rubles, dollars;
  friend bool operator==(const Balances&, const Balances&) = default;
};

// Economy is reached through static calls, so a StatsWorld has to be alive when this runs. Tests
// compare two snapshots instead of fixed amounts, which keeps them independent of the starting
// balances.
Balances Read() {
  return {Economy::Get(EItemType::Seeds).amount, Economy::Get(EItemType::RUB).amount,
          Economy::Get(EItemType::USD).amount};
}

class ExperienceTest : public testing::Test {
 protected:
  void SetUp() override {
    experience = world.container.Resolve<IPlayerExperienceController>();
    experience->OnExperienceChangedEvent().Subscribe(
        [this](std::int32_t o, std::int32_t n) { changes.emplace_back(o, n); });
    experience->PlayerLevelChanged().Subscribe([this](std::int32_t level) { levels.push_back(level); });
  }

  StatsWorld world;
  std::shared_ptr<IPlayerExperienceController> experience;
  std::vector<std::pair<std::int32_t, std::int32_t>> changes;
  std::vector<std::int32_t> levels;
};

TEST_F(ExperienceTest, AJumpOverSeveralLevelsGrantsTheFinalLevelOnce) {
  experience->SetExperience(90);
  // SetExperience raises the change event as well, so the set-up entry {0, 90} has to go before
  // the real check.
  changes.clear();
  const Balances start = Read();
  PlayEventLog events;

  experience->AddExperience(200);

  EXPECT_EQ(experience->Experience(), 290);
  EXPECT_EQ(world.stats->GetStat(EPlayerStatInt::Experience), 290);
  EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{90, 290}}));
  // 290 passes the thresholds 100 and 250 in one call, yet only the level reached at the end is
  // announced.
  EXPECT_EQ(levels, std::vector<std::int32_t>{3});
  // Level 3's row only: 7 seeds, 3000 roubles, 30 dollars; level 2's rewards are skipped.
  EXPECT_EQ(Read(), (Balances{start.seeds + 7, start.rubles + 3000, start.dollars + 30}));
  ASSERT_FALSE(events.lines.empty());
  EXPECT_EQ(events.lines.front(), "Collect Exp 200");
  EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "ReachLevel"), 1);
}

TEST_F(ExperienceTest, NoLevelUpMeansNoRewardAndNoLevelEvent) {
  struct Case {
    const char* name;
    std::int32_t start, add, expected;
  };
  // A loss from 120 to 70 crosses the threshold of 100 downwards, which gives no level event.
  // Going from -10 to -5 stays under the first row, which needs 0.
  for (const Case& c :
       {Case{"a refresh with 0", 120, 0, 120}, Case{"a loss below a level", 120, -50, 70},
        Case{"a gain within the level", 120, 10, 130}, Case{"below the first row", -10, 5, -5}}) {
    SCOPED_TRACE(c.name);
    experience->SetExperience(c.start);
    changes.clear();
    const Balances start = Read();
    PlayEventLog events;

    experience->AddExperience(c.add);

    EXPECT_EQ(experience->Experience(), c.expected);
    EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{c.start, c.expected}}));
    EXPECT_EQ(events.lines, std::vector<std::string>{"Collect Exp " + std::to_string(c.add)});
    // levels is not cleared between cases, so this also covers the SetExperience calls that
    // prepare each one.
    EXPECT_TRUE(levels.empty());
    EXPECT_EQ(Read(), start);
  }
  // The last case leaves the experience at -5, which reaches no row, hence level 0.
  EXPECT_EQ(world.hero->GetCurrentHeroLevel(), 0);
}

TEST_F(ExperienceTest, SettingExperienceAcrossALevelAnnouncesNothingAndGrantsNothing) {
  const Balances start = Read();
  PlayEventLog events;
  experience->SetExperience(300);
  // The level is derived from the statistic, so it follows at once: 300 is past the 250 of level
  // 3.
  EXPECT_EQ(world.hero->GetCurrentHeroLevel(), 3);
  EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 300}}));
  EXPECT_TRUE(levels.empty());
  EXPECT_TRUE(events.lines.empty());
  EXPECT_EQ(Read(), start);
}

}  // namespace player_experience_controller_tests
