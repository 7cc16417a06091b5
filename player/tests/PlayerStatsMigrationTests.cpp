/*
 * Checks how saved statistics and play time are carried across two format steps: from the legacy
 * document to 1.36.0, then from 1.36.0 to 1.39.0. The first step turns legacy fields into a list
 * of key and value pairs, with dates stored as seconds. The second moves those dates into a map of
 * their own and takes the play time over from another model's document. Most tests call one
 * migration directly on parsed JSON, one drives the runner over a group, and the last looks at the
 * installer's bindings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "player/PlayerStatsInstaller.h"
#include "player/PlayerStatsMigrationLegacyDate.h"
#include "player/PlayerStatsMigrations.h"
#include "player/PlayerStatsModel.h"
#include "player/PlayerTimeTrackingModel.h"
#include "playerdata/IJsonStorageDataProvider.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/PlayerDataMigrationRunner.h"
#include "playerdata/SaveJsonSettings.h"

namespace player_stats_migration_tests {

using engine::DateTime;
using engine::Json;
using engine::json::Parse;

// The other models' documents as the migration group started from them.
class ModelsProvider final : public IJsonStorageDataProvider {
 public:
  bool ContainsModel(const ModelType& type) const override { return models.ContainsKey(type); }
  // An absent model gives nullopt, which is how a migration learns that there is no play-time
  // document.
  std::optional<Json> GetJsonDataCopy(const ModelType& type) const override {
    if (!models.ContainsKey(type)) return std::nullopt;
    return models.At(type);
  }
  // The same version is reported for every type, whatever the stored document says.
  engine::Version GetModelVersion(const ModelType&) const override { return engine::Version(1, 36, 0); }
  // Both writing members do nothing, so a migration under test can read the other models but not
  // change them through the provider.
  void UpdateModels(ModelsData) override {}
  void ApplyTo(ModelsData&) const override {}
  ModelsData models;
};

// Uses the save settings, so the migrated JSON is proved readable by the model and not only equal
// to an expected text.
PlayerStatsModel Load(const Json& document) {
  return engine::serialization::FromJson<PlayerStatsModel>(document, SaveJsonSettings());
}

TEST(PlayerStatsLegacyDateTest, SecondsCountFromTheStartOf2020TruncatedAndSaturated) {
  struct Case {
    DateTime date;
    std::int32_t seconds;
  };
  // The fraction .900 is cut off and not rounded, giving 90. The first day of 2100 lies
  // 2,524,608,000 seconds after the start of 2020, above INT32_MAX, and 1900 lies 3,786,825,600
  // seconds before it, below INT32_MIN, so both stop at the limit instead of wrapping.
  for (const Case& c : {Case{DateTime(2020, 1, 1, 0, 1, 30, 900), 90}, Case{DateTime(2019, 12, 31, 23, 59, 59), -1},
                        Case{DateTime(2020, 1, 1), 0}, Case{DateTime(2100, 1, 1), INT32_MAX},
                        Case{DateTime(1900, 1, 1), INT32_MIN}})
    EXPECT_EQ(PlayerStatsMigrationLegacyDate::ToInt(c.date), c.seconds) << c.date.Ticks();
  EXPECT_EQ(PlayerStatsMigrationLegacyDate::FromInt(90), DateTime(2020, 1, 1, 0, 1, 30));
  EXPECT_EQ(PlayerStatsMigrationLegacyDate::FromInt(-1), DateTime(2019, 12, 31, 23, 59, 59));
}

TEST(PlayerStatsMigration_1_36_0Test, TheLegacyStatisticsBecomePairsInTheirFixedOrder) {
  engine::LogCapture log;
  // The legacy key DicesErnedLastSession is spelled differently from the statistic it feeds, so
  // the input must keep that spelling. The field authority has no statistic and leaves no pair.
  const Json result = PlayerStatsMigration_1_36_0().Migrate(
      Parse(R"({"Version":"1.39.0","Stats":[],"DateStats":{},"Sessions":[]})"),
      Parse(R"({"gameEntersCount":7,"homeEntersCount":2,"totalLaps":12,"totalDiceRolls":300,"experience":40,
               "lastTimeOpen":"2020-01-01T01:00:00","lastTimeFeedbackSent":"no date at all",
               "firstTimeOpenUTC":"2020-01-01T00:00:10Z","LastSessionTickets":3,"DicesErnedLastSession":5,
               "authority":9})"));
  // The order comes from the migration and not from the input: LastSessionTickets stands before
  // the dice field in the source but after it here. One hour past the start of 2020 becomes 3600,
  // and the unreadable feedback date becomes 0.
  EXPECT_EQ(result.at("Stats"), Parse(R"([{"Key":"GameEntersCount","Value":7},{"Key":"HomeEntersCount","Value":2},
      {"Key":"TotalLaps","Value":12},{"Key":"TotalDiceRolls","Value":300},{"Key":"Experience","Value":40},
      {"Key":"LastTimeOpen","Value":3600},{"Key":"LastFeedbackSent","Value":0},{"Key":"FirstTimeOpenUtc","Value":10},
      {"Key":"DicesEarnedLastSession","Value":5},{"Key":"LastSessionTickets","Value":3}])"));
  EXPECT_EQ(result.at("Sessions"), Json::array()) << "other fields stay";
  // Only errors are counted, so a warning about the unreadable date does not fail this test.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();

  // A feedback date in text reads; no first opening gives no pair.
  const Json second = PlayerStatsMigration_1_36_0().Migrate(
      Json::object(), Parse(R"({"gameEntersCount":1,"homeEntersCount":0,"totalLaps":0,"totalDiceRolls":0,
          "experience":0,"lastTimeOpen":"2020-01-01T00:00:00","lastTimeFeedbackSent":"2020-01-02T00:00:00Z"})"));
  // Seven pairs are written for the mandatory fields. The first opening, the dice and the tickets
  // are absent from this input and add nothing.
  ASSERT_EQ(second.at("Stats").size(), 7u);
  // The feedback date is one full day after the start of 2020, so 86400 seconds.
  EXPECT_EQ(second.at("Stats")[6], Parse(R"({"Key":"LastFeedbackSent","Value":86400})"));
}

TEST(PlayerStatsMigration_1_36_0Test, AMissingOrUnreadableMandatoryValueKeepsZeroWithAWarningNamingIt) {
  struct Case {
    const char* drop;
    const char* replaceWith;  // nullptr: the key is removed
    // Position of the affected pair in the resulting Stats list, which is fixed because a bad
    // value still gets its pair.
    std::size_t index;
  };
  // The number 17.5 is valid JSON but not a date. 4294967296 is 2 to the power 32, which a plain
  // cut to 32 bits would also turn into 0, so for that case the warning is what shows the value
  // was rejected.
  for (const Case& c : {Case{"totalLaps", nullptr, 2}, Case{"experience", R"("lots")", 4},
                        Case{"lastTimeOpen", nullptr, 5}, Case{"lastTimeOpen", "17.5", 5},
                        Case{"lastTimeFeedbackSent", nullptr, 6}, Case{"gameEntersCount", "4294967296", 0}}) {
    Json legacy = Parse(R"({"gameEntersCount":1,"homeEntersCount":1,"totalLaps":1,"totalDiceRolls":1,
        "experience":1,"lastTimeOpen":"2020-01-01T00:00:05","lastTimeFeedbackSent":"2020-01-01T00:00:05Z"})");
    if (c.replaceWith)
      legacy[c.drop] = Parse(c.replaceWith);
    else
      legacy.erase(c.drop);
    // A new capture for each case keeps the count of exactly one warning from adding up over the
    // loop.
    engine::LogCapture log;
    Json result;
    ASSERT_NO_THROW(result = PlayerStatsMigration_1_36_0().Migrate(Json::object(), legacy)) << c.drop;
    ASSERT_EQ(result.at("Stats").size(), 7u) << c.drop;
    EXPECT_EQ(result.at("Stats")[c.index].at("Value"), 0) << c.drop;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << c.drop << log.Dump();
    // The name is searched for with its quotes, so the message has to name the legacy key itself
    // and not the new statistic.
    EXPECT_TRUE(log.ContainsPart(std::string("\"") + c.drop + "\"")) << log.Dump();
  }
}

TEST(PlayerTimeTrackingMigration_1_36_0Test, TheLegacyPlayTimeIsCopiedWhenTheSaveHasIt) {
  const Json current = Parse(R"({"Version":"1.39.0"})");
  // A legacy save without the nested play-time object leaves the current document as it was.
  EXPECT_EQ(PlayerTimeTrackingMigration_1_36_0().Migrate(current, Parse(R"({"totalLaps":3})")), current);
  // The nested fields are lifted to the top level beside the kept Version. LastClosedTime is
  // missing in the source and is written as null.
  EXPECT_EQ(PlayerTimeTrackingMigration_1_36_0().Migrate(
                current, Parse(R"({"PlayerTimeTrackingModel":{"LastOpenedTime":"2021-05-01T10:00:00",
                                                               "TotalTimeInGame":"01:00:00"}})")),
            Parse(R"({"Version":"1.39.0","LastOpenedTime":"2021-05-01T10:00:00","LastClosedTime":null,
                      "TotalTimeInGame":"01:00:00"})"));
}

TEST(PlayerStatsMigration_1_39_0Test, DatesMoveToTheirMapAndThePlayTimeJoinsTheStatistics) {
  struct Case {
    const char* name;
    const char* stats;     // the old "Stats" member, nullptr for none
    const char* playTime;  // the play-time document, nullptr for none
    const char* expectedStats;
    // Listed in the order in which the loaded map is iterated, because the check below compares
    // position by position.
    std::vector<std::pair<EPlayerStatDateTime, DateTime>> expectedDates;
  };
  // The old LastTimeOpen pair lands under LastTimeClose, while LastTimeOpen is filled from the
  // play-time document's LastOpenedTime. A play time of 1.02:00:00 is one day and two hours, so
  // 93600 seconds. Without a Stats member the result is an empty list and the play time is not
  // added. A repeated date key keeps its first position but takes the later value, here 60
  // seconds.
  const Case cases[] = {
      {"three pairs", R"([{"Key":"TotalLaps","Value":12},{"Key":"LastTimeOpen","Value":3600},
                          {"Key":"Experience","Value":40}])",
       nullptr, R"([{"Key":"TotalLaps","Value":12},{"Key":"Experience","Value":40}])",
       {{EPlayerStatDateTime::LastTimeClose, DateTime(2020, 1, 1, 1, 0, 0)}}},
      {"a play-time copy", R"([{"Key":"TotalLaps","Value":1}])",
       R"({"Version":"1.36.0","LastOpenedTime":"2021-03-04T05:06:07","LastClosedTime":"2021-03-04T06:00:00",
           "TotalTimeInGame":"1.02:00:00"})",
       R"([{"Key":"TotalLaps","Value":1},{"Key":"TotalTimeInGameSeconds","Value":93600}])",
       {{EPlayerStatDateTime::LastTimeOpen, DateTime(2021, 3, 4, 5, 6, 7)}}},
      {"zero play time", "[]", R"({"Version":"1.36.0","TotalTimeInGame":"00:00:00"})",
       R"([{"Key":"TotalTimeInGameSeconds","Value":0}])", {}},
      {"unreadable play time", "[]", R"({"Version":"1.36.0","TotalTimeInGame":"a while"})",
       R"([{"Key":"TotalTimeInGameSeconds","Value":0}])", {}},
      {"no stats", nullptr, R"({"Version":"1.36.0","TotalTimeInGame":"01:00:00"})", "[]", {}},
      {"a repeated date key", R"([{"Key":"LastFeedbackSent","Value":5},{"Key":"FirstTimeOpenUtc","Value":1},
                                  {"Key":"LastFeedbackSent","Value":60}])",
       nullptr, "[]",
       {{EPlayerStatDateTime::LastFeedbackSent, DateTime(2020, 1, 1, 0, 1, 0)},
        {EPlayerStatDateTime::FirstTimeOpenUtc, DateTime(2020, 1, 1, 0, 0, 1)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json data = Parse(R"({"Version":"1.36.0","Sessions":[]})");
    // With no text the member is left out entirely, which is a different input from an empty list.
    if (c.stats) data["Stats"] = Parse(c.stats);
    ModelsProvider provider;
    if (c.playTime) provider.models.Set(ModelType::Of<PlayerTimeTrackingModel>(), Parse(c.playTime));
    const Json result = PlayerStatsMigration_1_39_0().Migrate(data, provider);
    EXPECT_EQ(result.at("Stats"), Parse(c.expectedStats));
    EXPECT_EQ(result.at("Sessions"), Json::array());
    ASSERT_TRUE(result.at("DateStats").is_object());
    // Going through the model turns the date map into typed keys and values, so the comparison
    // does not depend on how dates are written as text.
    const PlayerStatsModel model = Load(result);
    ASSERT_EQ(model.DateStats.Count(), c.expectedDates.size());
    std::size_t i = 0;
    for (const auto& [key, value] : model.DateStats) {
      EXPECT_EQ(key, c.expectedDates[i].first) << i;
      EXPECT_EQ(value, c.expectedDates[i].second) << i;
      ++i;
    }
  }
}

// Both migrations of one version run as one group: the statistics still read the play-time fields the
// play-time migration removes, and both documents come out at the new version.
TEST(PlayerStatsMigration_1_39_0Test, TheGroupReadsThePlayTimeBeforeItsFieldsAreRemoved) {
  // The play-time migration is listed first on purpose: if the statistics saw its result,
  // LastOpenedTime and TotalTimeInGame would already be gone.
  PlayerDataMigrationRunner runner({std::make_shared<PlayerTimeTrackingMigration_1_39_0>(),
                                    std::make_shared<PlayerStatsMigration_1_39_0>()});
  ModelsData models;
  const ModelType stats = ModelType::Of<PlayerStatsModel>();
  const ModelType playTime = ModelType::Of<PlayerTimeTrackingModel>();
  models.Set(stats, Parse(R"({"Version":"1.36.0","Stats":[{"Key":"LastTimeOpen","Value":60}],"Sessions":[]})"));
  models.Set(playTime, Parse(R"({"Version":"1.36.0","LastOpenedTime":"2021-03-04T05:06:07",
                               "LastClosedTime":"2021-03-04T06:00:00","TotalTimeInGame":"02:00:00"})"));
  ModelTypeSet unsaved;
  runner.MigrateModelsData(models, runner.CheckIfNeedMigration(models), unsaved);
  // Everything but the version is removed, since the statistics now hold the play time.
  EXPECT_EQ(models.At(playTime), Parse(R"({"Version":"1.39.0"})"));
  EXPECT_EQ(models.At(stats).at("Version"), "1.39.0");
  EXPECT_EQ(models.At(stats).at("Stats"), Parse(R"([{"Key":"TotalTimeInGameSeconds","Value":7200}])"));
  const PlayerStatsModel model = Load(models.At(stats));
  // The pair held 60 seconds, so the closing date is one minute into 2020.
  EXPECT_EQ(model.DateStats.At(EPlayerStatDateTime::LastTimeClose), DateTime(2020, 1, 1, 0, 1, 0));
  EXPECT_EQ(model.DateStats.At(EPlayerStatDateTime::LastTimeOpen), DateTime(2021, 3, 4, 5, 6, 7));
  // Both documents changed, so both are reported as not yet saved.
  EXPECT_EQ(unsaved.Count(), 2u);
}

TEST(PlayerStatsMigrationInstallerTest, TheStatisticsInstallerBindsBothStatisticsMigrations) {
  engine::di::Container container;
  container.Install<PlayerStatsInstaller>();
  // The legacy step and the regular step are bound under separate interfaces, so each must be
  // resolved by its own. A single result in each list also shows that this installer does not
  // bring in the play-time migrations.
  const auto legacy = container.ResolveAll<ILegacyPlayerDataMigration>();
  ASSERT_EQ(legacy.size(), 1u);
  EXPECT_EQ(legacy[0]->DataType(), ModelType::Of<PlayerStatsModel>());
  EXPECT_EQ(legacy[0]->ToVersion(), engine::Version(1, 36, 0));
  const auto regular = container.ResolveAll<IPlayerDataMigration>();
  ASSERT_EQ(regular.size(), 1u);
  EXPECT_EQ(regular[0]->DataType(), ModelType::Of<PlayerStatsModel>());
  EXPECT_EQ(regular[0]->ToVersion(), engine::Version(1, 39, 0));
}

}  // namespace player_stats_migration_tests
