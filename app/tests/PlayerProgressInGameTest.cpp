/*
 * Launches the game twice on one data folder and checks what the second launch finds of the first.
 * The first run counts its entry, gains levels, plays long enough for two periodic saves and
 * quits; its block then ends, so its game handle and log are gone before the save files are looked
 * at and the second boot starts. The second run checks that the entry count went on to 2 and
 * compares the measured time away with the clock reading taken at the first quit. Services are
 * fetched from the locator again after each boot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/IHeroController.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "player/IPlayerTimeTrackingController.h"

namespace player_progress_in_game_test {

// The player's statistics, play time, authority and level in the booted game, over two launches on one
// data folder.
class PlayerProgressInGameTest : public BootedGameRuns {
 protected:
  template <class T>
  static std::shared_ptr<T> Get() {
    return ServiceLocator::Instance()->Get<T>();
  }
  // Looks only at whether the file is there, not at what it holds.
  bool Saved(const std::string& model) const {
    return engine::fs::FileExists(data.Path() + "/PlayerData/" + model + ".save");
  }
};

TEST_F(PlayerProgressInGameTest, TwoLaunchesCountTheirEntriesSaveThePlayTimeAndMeasureTheTimeAway) {
  engine::DateTime firstRunEnd;
  {
    engine::LogCapture log;
    auto h = Boot(start);
    EXPECT_TRUE(log.ContainsPart("[PlayerTimeTrackingController] MarkGameOpened: LastTimeClose="))
        << log.Dump();
    EXPECT_TRUE(log.ContainsPart("offlineSeconds=0.0"));
    const auto stats = Get<IPlayerStatsStorage>();
    EXPECT_EQ(stats->GetStat(EPlayerStatInt::GameEntersCount), 1);
    const auto authority = Get<IAuthorityController>();
    EXPECT_EQ(authority->Authority(), authority->GetStartingAuthority());
    EXPECT_GT(authority->Authority(), 0);

    // A gain over several levels pays the final level's seeds once.
    const auto hero = Get<IHeroController>();
    // Level and balance are read before the gain, so the checks hold for any starting values: from
    // level 1 the hero must land on level 4 and receive level 4's seeds alone, without those of 2
    // and 3.
    const std::int32_t level = hero->GetCurrentHeroLevel();
    const std::int32_t seeds = Economy::Get(EItemType::Seeds).amount;
    Get<IPlayerExperienceController>()->AddExperience(hero->GetHeroInfo(level + 3).ExpRequired);
    EXPECT_EQ(hero->GetCurrentHeroLevel(), level + 3);
    EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, seeds + hero->GetHeroInfo(level + 3).Seeds);

    h->RunFor(21);
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("SaveCloseTime(Normal)") != std::string::npos; }),
              2)
        << log.Dump();
    EXPECT_GE(stats->GetStat(EPlayerStatInt::TotalTimeInGameSeconds), 20);
    // Read before the quit, as the reference for the time away measured by the second launch.
    firstRunEnd = TimeManager::UtcNow();
    Quit(*h);
    EXPECT_TRUE(log.ContainsPart("SaveCloseTime(Immediate)"));
  }
  for (const char* model : {"PlayerStatsModel", "PlayerTimeTrackingModel", "AuthorityModel"})
    EXPECT_TRUE(Saved(model)) << model;

  engine::LogCapture log;
  const engine::DateTime secondStart = start + engine::TimeSpan::FromSeconds(3600 + 30);
  auto h = Boot(secondStart);
  const auto stats = Get<IPlayerStatsStorage>();
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::GameEntersCount), 2);
  // The close time is the quit's, or the last periodic save's when the quit came too soon after it; how long
  // the first boot took on the virtual clock varies with the machine's load.
  const engine::TimeSpan away = Get<IPlayerTimeTrackingController>()->LastTimeGameOff();
  // The quit falls just after the reading, hence the second of slack below; a close time left by
  // an earlier periodic save lengthens the absence, hence the ten above. With a reading 25 s after
  // the start, 3630 - 25 = 3605 is expected and 3604 to 3615 passes.
  EXPECT_GE(away, secondStart - firstRunEnd - engine::TimeSpan::FromSeconds(1));
  EXPECT_LE(away, secondStart - firstRunEnd + engine::TimeSpan::FromSeconds(10));
  EXPECT_GE(away, engine::TimeSpan::FromSeconds(3600 - 60));
  // Matches the leading digit only, because the exact number varies: 3605 and 3560 both pass.
  EXPECT_TRUE(log.ContainsPart("offlineSeconds=3")) << log.Dump();
  EXPECT_EQ(stats->GetSessions().size(), 2u);
  const auto authority = Get<IAuthorityController>();
  EXPECT_EQ(authority->Authority(), authority->GetStartingAuthority()) << "set on the first start only";
  Quit(*h);
}

}  // namespace player_progress_in_game_test
