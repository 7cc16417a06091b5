/*
 * Boots the game once on a folder holding an old single-file save, quits it, and then reads the
 * separate model saves it left. Statistics and play time must have moved into the statistics
 * model, while dates sit in a section of their own. The checks read the files rather than the
 * running services, so they come after the quit.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"

namespace player_stats_migration_in_game_test {

// A player who comes from the old single-file save keeps the statistics and play time stored there.
using PlayerStatsMigrationInGameTest = BootedGameRuns;

TEST_F(PlayerStatsMigrationInGameTest, AFolderWithOnlyTheLegacySaveKeepsItsStatisticsAtTheCurrentFormat) {
  // The feedback date does not read and the first opening is missing: the start goes on regardless.
  WriteLegacySave(R"({"gameEntersCount": 7, "homeEntersCount": 2, "totalLaps": 12, "totalDiceRolls": 300,
    "experience": 40, "lastTimeOpen": "2021-03-04T05:06:07", "lastTimeFeedbackSent": "never",
    "PlayerTimeTrackingModel": {"LastOpenedTime": "2021-03-04T04:00:00", "LastClosedTime": "2021-03-04T05:06:07",
                                "TotalTimeInGame": "1.02:00:00"}})");
  engine::LogCapture log;
  {
    auto h = Boot(start);
    EXPECT_TRUE(Game::GameIsReady()) << log.Dump();
    Quit(*h);
  }
  const engine::Json stats = ReadSave("PlayerStatsModel");
  EXPECT_EQ(stats.at("Version"), "1.39.0") << engine::json::Write(stats);
  // Searches the list of key and value pairs; -1 stands for a key that is absent, which the
  // LastTimeOpen check below relies on.
  const auto value = [&stats](const char* key) {
    for (const engine::Json& pair : stats.at("Stats"))
      if (pair.at("Key") == key) return pair.at("Value").get<int>();
    return -1;
  };
  EXPECT_EQ(value("TotalLaps"), 12) << engine::json::Write(stats);
  EXPECT_EQ(value("Experience"), 40);
  // The legacy "1.02:00:00" is one day and two hours: 86400 + 7200 = 93600 seconds. It is a lower
  // bound because this run adds its own time.
  EXPECT_GE(value("TotalTimeInGameSeconds"), 93600) << "the legacy play time, and this run's on top";
  EXPECT_EQ(value("LastTimeOpen"), -1) << "dates are no integer statistics any more";
  const engine::Json& dates = stats.at("DateStats");
  EXPECT_TRUE(dates.contains("LastTimeClose")) << engine::json::Write(dates);
  EXPECT_TRUE(dates.contains("FirstTimeOpenUtc")) << "set at the first start of this build";
  const engine::Json playTime = ReadSave("PlayerTimeTrackingModel");
  EXPECT_EQ(playTime.at("Version"), "1.39.0");
  // The total now lives in the statistics model as seconds, so the play time model must not keep a
  // second copy.
  EXPECT_FALSE(playTime.contains("TotalTimeInGame")) << engine::json::Write(playTime);
}

}  // namespace player_stats_migration_in_game_test
