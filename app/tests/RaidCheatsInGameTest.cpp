#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/StdinConsole.h"
#include "app/tests/RaidBoardRuns.h"
#include "engine/LogCapture.h"
#include "engine/console/StdinFrontEnd.h"
#include "engine/json/Json.h"
#include "features/raids/IRaidController.h"
#include "hud/GameUI.h"
#include "hud/announcements/AnnouncementSubview.h"
#include "hud/announcements/NewAchievementView.h"

namespace raid_cheats_in_game_test {

// The booted game on the board with the daily raid: the announcement banner has the raid's subview, and the
// raid's developer commands piped on standard input list the perks, refuse a stage out of range, grant a perk
// and complete the raid, which its save keeps.
class RaidCheatsInGameTest : public RaidBoardRuns {};

TEST_F(RaidCheatsInGameTest, PipedRaidCommandsCompleteTheRaidAndTheBannerHasTheRaidSubview) {
  engine::LogCapture log;
  {
    auto h = BootToRaidButton(log);
    if (HasFailure()) return;
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->newAchievementView);
    AnnouncementSubview* subview = hud->newAchievementView->SubviewFor(EAnnouncementType::Raid);
    ASSERT_TRUE(dynamic_cast<RaidAnnouncementSubview*>(subview));
    EXPECT_EQ(subview->AnnouncementType(), EAnnouncementType::Raid);

    const auto raid = Service<IRaidController>();
    ASSERT_TRUE(raid);
    ASSERT_EQ(raid->Status(), ERaidStatus::NotStarted);
    const std::string total = std::to_string(raid->TotalStages());
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string input = "rbids\nraid_stage 0\nrab crit_chance_rare 2\nrab nothing 1\nraid_complete\n";
    ASSERT_EQ(::write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    ::close(fds[1]);
    std::vector<std::string> printed;
    const std::string completed = "[RaidCheats] Рейд завершён: статус Completed, сложность 1.";
    auto front = app::StartStdinConsole(*h->AppContainer(), false, fds[0],
                                        [&](const std::string& line) { printed.push_back(line); });
    ASSERT_TRUE(front);
    // The reader runs on real time while the frames run on the virtual clock: a little each frame.
    const bool answered = h->RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          for (const std::string& line : printed)
            if (line == completed) return true;
          return false;
        },
        60 * 10);
    front->Stop();
    ::close(fds[0]);
    ASSERT_TRUE(answered) << ::testing::PrintToString(printed) << log.Dump();
    EXPECT_THAT(printed, ::testing::Contains(::testing::StartsWith("[RaidCheats] Доступные перки (")));
    EXPECT_THAT(printed, ::testing::Contains("[RaidCheats]   crit_chance_common | BuffAttackCritChance | Common | +0.05"));
    EXPECT_THAT(printed, ::testing::Contains("[RaidCheats] raid_stage: бой 0 вне 1.." + total + "."));
    EXPECT_THAT(printed, ::testing::Contains("[RaidCheats] Выдан перк crit_chance_rare x2."));
    EXPECT_THAT(printed, ::testing::Contains("[RaidCheats] Перк nothing не найден."));
    EXPECT_EQ(raid->Status(), ERaidStatus::Completed);
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json saved = SavedRaid();
  EXPECT_EQ(saved["RaidStatus"], "Completed") << engine::json::Write(saved);
  EXPECT_EQ(saved["Difficulty"], 1);
  EXPECT_EQ(saved["MaxCompletedDifficulty"], 1);
}

}  // namespace raid_cheats_in_game_test
