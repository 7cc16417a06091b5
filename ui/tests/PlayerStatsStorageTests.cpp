/*
 * Checks that player statistics keep their values across a save and reload, and that total play
 * time includes the stretch not yet saved. The first test writes one storage to JSON text and
 * loads that text into a second one; the other replaces the clock to make the elapsed time exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/TimeManager.h"
#include "engine/TimeSource.h"
#include "engine/json/Json.h"
#include "playerdata/SaveJsonSettings.h"
#include "ui/PlayerStatsModel.h"
#include "ui/PlayerStatsStorage.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Parses with the save file's own settings, so the test follows the path of a real load.
std::shared_ptr<PlayerStatsModel> ReadModel(const std::string& text) {
  return ModelType::Of<PlayerStatsModel>().Read(std::string_view(text), SaveJsonSettings()).As<PlayerStatsModel>();
}

TEST(PlayerStatsStorageTest, StatisticsSurviveARestartThroughTheSaveFile) {
  PlayerStatsStorage stats;
  EXPECT_EQ(stats.GetStat(EPlayerStatInt::DaysOffline), 0);
  EXPECT_EQ(stats.GetStat(EPlayerStatDateTime::FirstTimeOpenUtc), DateTime::MinValue());
  int queued = 0;
  stats.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++queued; });

  const DateTime firstOpen(2026, 1, 2, 3, 4, 5, 0, engine::DateTimeKind::Utc);
  stats.SetStat(EPlayerStatInt::CurrentDaysStreak, 4);
  stats.SetStat(EPlayerStatInt::GameEntersCount, 1);
  // Overwrites the first value in place: its pair stays ahead of GameEntersCount in the saved
  // text.
  stats.SetStat(EPlayerStatInt::CurrentDaysStreak, 5);
  stats.SetStat(EPlayerStatDateTime::FirstTimeOpenUtc, firstOpen);
  // Every set notifies, the overwriting one included.
  EXPECT_EQ(queued, 4);

  const std::string saved = engine::json::Write(*stats.GetJsonToken());
  // One pair per statistic, in the order they were first set; dates by name.
  EXPECT_NE(saved.find(R"("Stats":[{"Key":"CurrentDaysStreak","Value":5},{"Key":"GameEntersCount","Value":1}])"),
            std::string::npos)
      << saved;
  EXPECT_NE(saved.find(R"("FirstTimeOpenUtc":)"), std::string::npos) << saved;

  PlayerStatsStorage restarted;
  restarted.SetDataSilent(ModelObject::Of(ReadModel(saved)));
  EXPECT_EQ(restarted.GetStat(EPlayerStatInt::CurrentDaysStreak), 5);
  EXPECT_EQ(restarted.GetStat(EPlayerStatInt::GameEntersCount), 1);
  EXPECT_EQ(restarted.GetStat(EPlayerStatInt::DaysOffline), 0);
  EXPECT_EQ(restarted.GetStat(EPlayerStatDateTime::FirstTimeOpenUtc), firstOpen);
}

TEST(PlayerStatsStorageTest, TotalPlayTimeAddsTheTimeSinceTheLastPlayTimeSave) {
  const DateTime now(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  // A clock starting at a chosen `now` makes the 30 seconds below exact.
  engine::TimeSource::Set(std::make_shared<engine::VirtualTimeSource>(now));
  TimeManager::ResetForTests();
  PlayerStatsStorage stats;
  stats.SetStat(EPlayerStatInt::TotalTimeInGameSeconds, 100);
  // Without a saved tracking time the stored seconds stand alone. Once one is set 30 s back, the
  // total is 100 + 30 = 130.
  EXPECT_EQ(stats.TotalTimeInGame(), TimeSpan::FromSeconds(100));
  stats.SetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc, now - TimeSpan::FromSeconds(30));
  EXPECT_EQ(stats.TotalTimeInGame(), TimeSpan::FromSeconds(130));
  // The manager and the clock are both global, so they are put back for the tests that follow.
  TimeManager::ResetForTests();
  engine::TimeSource::ResetToReal();
}

}  // namespace
