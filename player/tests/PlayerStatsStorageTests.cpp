/*
 * Tests the statistics storage by itself: reading and writing values, adding missing dates, play
 * time, sessions and the round trip through saved JSON. Models enter as text through SetDataSilent
 * or SetData, and what the storage holds is checked through its getters, its events and the JSON
 * it writes. OnDataChanged stands for a queued save, so many tests count how often it fires. Time
 * comes from a virtual clock that has to be installed before the code under test asks for the
 * time, and removed afterwards because it is global.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/json/Json.h"
#include "player/PlayerStatsModel.h"
#include "player/PlayerStatsStorage.h"
#include "playerdata/SaveJsonSettings.h"

namespace player_stats_storage_tests {

using engine::DateTime;
using engine::TimeSpan;

// Parses through ModelType with the save settings, the same description of the model that a
// storage is given in ModelObject form.
std::shared_ptr<PlayerStatsModel> ReadModel(const std::string& text) {
  return ModelType::Of<PlayerStatsModel>()
      .Read(std::string_view(text), SaveJsonSettings())
      .As<PlayerStatsModel>();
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
  stats.SetStat(EPlayerStatInt::CurrentDaysStreak, 5);
  stats.SetStat(EPlayerStatDateTime::FirstTimeOpenUtc, firstOpen);
  // Each of the four writes queues a save, including the second one to CurrentDaysStreak, although
  // that one only updates an existing pair.
  EXPECT_EQ(queued, 4);

  const std::string saved = engine::json::Write(*stats.GetJsonToken());
  // One pair per statistic, in the order they were first set; dates by name.
  EXPECT_NE(
      saved.find(R"("Stats":[{"Key":"CurrentDaysStreak","Value":5},{"Key":"GameEntersCount","Value":1}])"),
      std::string::npos)
      << saved;
  EXPECT_NE(saved.find(R"("FirstTimeOpenUtc":)"), std::string::npos) << saved;

  PlayerStatsStorage restarted;
  // A second storage filled from the text alone shows that nothing depends on state left in the
  // first one.
  restarted.SetDataSilent(ModelObject::Of(ReadModel(saved)));
  EXPECT_EQ(restarted.GetStat(EPlayerStatInt::CurrentDaysStreak), 5);
  EXPECT_EQ(restarted.GetStat(EPlayerStatInt::GameEntersCount), 1);
  EXPECT_EQ(restarted.GetStat(EPlayerStatInt::DaysOffline), 0);
  EXPECT_EQ(restarted.GetStat(EPlayerStatDateTime::FirstTimeOpenUtc), firstOpen);
}

TEST(PlayerStatsStorageTest, TotalPlayTimeAddsTheTimeSinceTheLastPlayTimeSave) {
  const DateTime now(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  // The clock is replaced first and TimeManager reset after it. The same two resets at the end
  // stop later tests from running on this fixed time.
  engine::TimeSource::Set(std::make_shared<engine::VirtualTimeSource>(now));
  TimeManager::ResetForTests();
  PlayerStatsStorage stats;
  stats.SetStat(EPlayerStatInt::TotalTimeInGameSeconds, 100);
  // No play-time save date is set yet, so only the stored seconds count. Measuring from the
  // minimum date instead would add some two thousand years.
  EXPECT_EQ(stats.TotalTimeInGame(), TimeSpan::FromSeconds(100));
  stats.SetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc, now - TimeSpan::FromSeconds(30));
  // The 100 stored seconds plus the 30 passed since the last save.
  EXPECT_EQ(stats.TotalTimeInGame(), TimeSpan::FromSeconds(130));
  TimeManager::ResetForTests();
  engine::TimeSource::ResetToReal();
}

// A storage over a loaded model, on a virtual clock, counting the saves it queues.
class LoadedStatsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::TimeSource::Set(std::make_shared<engine::VirtualTimeSource>(kNow));
    TimeManager::ResetForTests();
    // Subscribed before any model is loaded, so a save queued by the validation during a load is
    // counted too.
    stats.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++queued; });
  }
  // The clock and TimeManager are global, so both are put back even when a test has failed.
  void TearDown() override {
    TimeManager::ResetForTests();
    engine::TimeSource::ResetToReal();
  }
  void Load(const std::string& text) { stats.SetDataSilent(ModelObject::Of(ReadModel(text))); }

  // Holds the two dates that validation would otherwise add, so loading it leaves queued at 0. The
  // feedback date is the minimum date, which shows that a key with that value counts as present.
  static constexpr const char* kBothDates =
      R"({"Version":"1.39.0","Stats":[],"DateStats":{"FirstTimeOpenUtc":"2026-01-01T00:00:00Z",)"
      R"("LastFeedbackSent":"0001-01-01T00:00:00"},"Sessions":[]})";
  const DateTime kNow{2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  // Constructed before SetUp installs the virtual clock, so only calls made after that see kNow.
  PlayerStatsStorage stats;
  int queued = 0;
};

TEST_F(LoadedStatsTest, UnsetStatisticsReadZeroAndTheMinimumDate) {
  Load(kBothDates);
  EXPECT_EQ(stats.GetStat(EPlayerStatInt::TotalLaps), 0);
  // A date that was never written reads as the minimum date, so callers need no separate test for
  // a missing key.
  EXPECT_EQ(stats.GetStat(EPlayerStatDateTime::RateUsLastShown), DateTime::MinValue());
  EXPECT_TRUE(stats.GetSessions().empty());
}

TEST_F(LoadedStatsTest, EveryWriteRaisesItsChangeAndQueuesASaveAlsoOfTheCurrentValue) {
  Load(kBothDates);
  std::vector<std::tuple<EPlayerStatInt, int, int>> ints;
  std::vector<std::tuple<EPlayerStatDateTime, DateTime, DateTime>> dates;
  stats.OnIntStatChanged().Subscribe([&](EPlayerStatInt s, int o, int n) { ints.emplace_back(s, o, n); });
  stats.OnDateTimeStatChanged().Subscribe(
      [&](EPlayerStatDateTime s, DateTime o, DateTime n) { dates.emplace_back(s, o, n); });

  stats.SetStat(EPlayerStatInt::TotalLaps, 4);
  // Writing the value already held is deliberate: listeners are still told, with 4 as both old and
  // new value, and a save is still queued.
  stats.SetStat(EPlayerStatInt::TotalLaps, 4);
  stats.SetStat(EPlayerStatDateTime::RateUsLastShown, kNow);
  stats.SetStat(EPlayerStatDateTime::RateUsLastShown, kNow);

  using I = std::tuple<EPlayerStatInt, int, int>;
  EXPECT_EQ(ints, (std::vector<I>{{EPlayerStatInt::TotalLaps, 0, 4}, {EPlayerStatInt::TotalLaps, 4, 4}}));
  using D = std::tuple<EPlayerStatDateTime, DateTime, DateTime>;
  EXPECT_EQ(dates, (std::vector<D>{{EPlayerStatDateTime::RateUsLastShown, DateTime::MinValue(), kNow},
                                   {EPlayerStatDateTime::RateUsLastShown, kNow, kNow}}));
  // Two integer writes and two date writes, one save for each.
  EXPECT_EQ(queued, 4);
}

TEST_F(LoadedStatsTest, ValidationAddsTheMissingDatesOnceAndNeverOverwrites) {
  Load(R"({"Version":"1.39.0","Stats":[],"DateStats":{},"Sessions":[]})");
  EXPECT_EQ(stats.GetStat(EPlayerStatDateTime::FirstTimeOpenUtc), kNow);
  EXPECT_EQ(stats.GetStat(EPlayerStatDateTime::LastFeedbackSent), DateTime::MinValue());
  // Two dates were missing but only one save is queued, so validation reports once for the whole
  // model and not once per date.
  EXPECT_EQ(queued, 1);
  const std::string saved = engine::json::Write(*stats.GetJsonToken());
  // The minimum date reads the same whether the key is set or missing, so the written text is
  // searched to prove that the key was added.
  EXPECT_NE(saved.find(R"("LastFeedbackSent":)"), std::string::npos) << saved;

  // A loaded model with both dates keeps them and queues nothing.
  queued = 0;
  Load(kBothDates);
  EXPECT_EQ(stats.GetStat(EPlayerStatDateTime::FirstTimeOpenUtc),
            DateTime(2026, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(queued, 0);
}

TEST_F(LoadedStatsTest, ADuplicateKeyIsReportedOnceTheLaterValueReadsAndAWriteUpdatesTheFirstPair) {
  engine::LogCapture log;
  Load(R"({"Version":"1.39.0","Stats":[{"Key":"TotalLaps","Value":3},{"Key":"TotalDiceRolls","Value":1},)"
       R"({"Key":"TotalLaps","Value":7}],"DateStats":{"FirstTimeOpenUtc":"2026-01-01T00:00:00Z",)"
       R"("LastFeedbackSent":"0001-01-01T00:00:00"},"Sessions":[]})");
  // One line is expected for the repeated key, and loading goes on. The later pair, 7, is the
  // value that reads back.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            std::vector<std::string>{"Stats contains multiple entries for the same key: TotalLaps"});
  EXPECT_EQ(stats.GetStat(EPlayerStatInt::TotalLaps), 7);
  EXPECT_EQ(stats.GetStat(EPlayerStatInt::TotalDiceRolls), 1);

  stats.SetStat(EPlayerStatInt::TotalLaps, 9);
  EXPECT_EQ(stats.GetStat(EPlayerStatInt::TotalLaps), 9);
  const std::string saved = engine::json::Write(*stats.GetJsonToken());
  EXPECT_NE(saved.find(R"({"Key":"TotalLaps","Value":9},{"Key":"TotalDiceRolls","Value":1},)"
                       R"({"Key":"TotalLaps","Value":7})"),
            std::string::npos)
      << saved;
}

TEST_F(LoadedStatsTest, AReplacedModelIsValidatedAndAnnouncedTheFirstLoadIsNot) {
  int updated = 0;
  stats.OnModelUpdated().Subscribe([&] { ++updated; });
  // Nothing was loaded before, so this does not count as a replacement and raises no update.
  Load(kBothDates);
  EXPECT_EQ(updated, 0);
  // The new model comes with an empty date map, so the first opening read below can only come from
  // validation, which uses the current time.
  stats.SetData(ModelObject::Of(ReadModel(
      R"({"Version":"1.39.0","Stats":[{"Key":"Experience","Value":40}],"DateStats":{},"Sessions":[]})")));
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(stats.GetStat(EPlayerStatInt::Experience), 40);
  EXPECT_EQ(stats.GetStat(EPlayerStatDateTime::FirstTimeOpenUtc), kNow);
}

TEST_F(LoadedStatsTest, SessionsStartInFrontMoveTheirEndAndAreTrimmedStrictlyBeforeTheCutoff) {
  Load(kBothDates);
  // No session yet: the end has nothing to move and queues nothing.
  stats.UpdateCurrentSessionEnd(kNow);
  EXPECT_EQ(queued, 0);

  // Fourteen days before kNow. The sessions below are placed around this point to test the exact
  // limit.
  const DateTime cutoff = kNow - TimeSpan::FromDays(14);
  const TimeSpan tick = TimeSpan::FromTicks(1);
  // This session ends one tick before the cutoff, so it is removed.
  stats.StartNewSession(cutoff - TimeSpan::FromHours(1));
  stats.UpdateCurrentSessionEnd(cutoff - tick);
  stats.StartNewSession(cutoff - TimeSpan::FromMinutes(30));
  // Ends exactly on the cutoff and is kept although it started before it: the end decides, and the
  // comparison is strict.
  stats.UpdateCurrentSessionEnd(cutoff);
  stats.StartNewSession(kNow);
  // A new session goes to the front and begins with its end equal to its start.
  EXPECT_EQ(stats.GetSessions().front(), (SessionInterval{kNow, kNow}));
  // Three starts and two moved ends make five saves.
  EXPECT_EQ(queued, 5);

  stats.RemoveOldSessions(cutoff);
  EXPECT_EQ(stats.GetSessions(),
            (std::vector<SessionInterval>{{kNow, kNow}, {cutoff - TimeSpan::FromMinutes(30), cutoff}}));
  EXPECT_EQ(queued, 6);
  // Nothing left to remove: no save.
  stats.RemoveOldSessions(cutoff);
  EXPECT_EQ(queued, 6);

  const std::string saved = engine::json::Write(*stats.GetJsonToken());
  PlayerStatsStorage restarted;
  restarted.SetDataSilent(ModelObject::Of(ReadModel(saved)));
  // Sessions survive the round trip with their order and both limits unchanged.
  EXPECT_EQ(restarted.GetSessions(), stats.GetSessions());
}

TEST_F(LoadedStatsTest, DisposeDropsTheChangeListeners) {
  Load(kBothDates);
  int heard = 0;
  stats.OnIntStatChanged().Subscribe([&](EPlayerStatInt, int, int) { ++heard; });
  stats.OnDateTimeStatChanged().Subscribe([&](EPlayerStatDateTime, DateTime, DateTime) { ++heard; });
  // The listeners are attached before this call, so the writes that follow would raise heard if
  // either event still had its subscribers.
  stats.Dispose();
  stats.SetStat(EPlayerStatInt::TotalLaps, 1);
  stats.SetStat(EPlayerStatDateTime::LastTimeOpen, kNow);
  EXPECT_EQ(heard, 0);
}

}  // namespace player_stats_storage_tests
