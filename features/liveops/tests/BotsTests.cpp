/*
 * Follows a bot's data from the configuration tables to the saved model: banking progress, loading
 * group rows, creating bots and identities, migrating saved JSON and repairing restored bots.
 * Tables are built in memory from short row strings, so each case shows its input beside its
 * expectation. Random results are drawn many times and checked against bounds or a set of allowed
 * values, not against a fixed seed. Log texts are part of what is checked, so a reworded message
 * fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "characters/IDromakTemplatesProvider.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "features/liveops/bots/Bot.h"
#include "features/liveops/bots/BotFactory.h"
#include "features/liveops/bots/BotsCommonDataProvider.h"
#include "features/liveops/bots/BotsController.h"
#include "features/liveops/bots/BotsMigration_1_43_0.h"
#include "features/liveops/bots/BotsStorage.h"
#include "features/liveops/ratrace/RatRaceModel.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/streetking/StreetKingEventModel.h"
#include "playerdata/StorageModelsCache.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/OneTableConfigs.h"

namespace bots_tests {

using liveops_test_support::BotTables;
using liveops_test_support::GroupRow;
using liveops_test_support::Table;

// Buffer and gain are added first, then whole steps move to the points and the rest stays, so
// points and buffer together keep the full sum. Reaching a step exactly banks it: 20 + 5 with a
// step of 25 gives 25 points and leaves 0.
TEST(BotTest, ProgressIsBankedInWholeSteps) {
  struct Case {
    int step;
    float buffer, value;
    int points;
    float left;
  };
  for (const Case& c : std::vector<Case>{{5, 3.5f, 8, 10, 1.5f},  // 11.5 banks two steps
                                          {5, 0, 4.5f, 0, 4.5f},   // below one step
                                          {25, 20, 5, 25, 0},      // exactly one step
                                          {0, 1, 8, 0, 9},         // no step: nothing banked, no division
                                          {-3, 0, 8, 0, 8}}) {
    Bot bot;
    bot.GoalProgress = c.step;
    bot.TotalPoints = 0;
    bot.AccumulatedBuffer = c.buffer;
    bot.AddProgress(c.value);
    EXPECT_EQ(bot.TotalPoints, c.points) << c.step << " " << c.buffer << " " << c.value;
    EXPECT_FLOAT_EQ(bot.AccumulatedBuffer, c.left) << c.step << " " << c.buffer << " " << c.value;
  }
}

TEST(BotsDataTest, TablesLoadWithTheirRepairsAndNicknamesSplitIntoKeys) {
  // Capturing starts before the tables are built, because loading them is what writes the
  // messages.
  engine::LogCapture log;
  BotTables tables("[" + GroupRow("g", 15, 0, 1) + ", " + GroupRow(" ", 5, 0, 1) + ", " + GroupRow("g", 0, 0, 1) +
                   ", " + GroupRow("h", 3, 0, 1) + "]");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[BotsCommonDataProvider] Config with empty BotGroup found, skipping"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[BotsCommonDataProvider] UpdatePeriodMinutes must be greater than 0! BotGroup: 'g'"));
  // Three rows survive but two groups are counted, since g holds two of the rows.
  EXPECT_TRUE(log.Contains("[BotsCommonDataProvider] Loaded 2 bot groups")) << log.Dump();
  const auto g = tables.common->GetConfigsByGroup("g");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].UpdatePeriodMinutes, 1) << "raised to a minute and sorted first";
  EXPECT_EQ(g[1].UpdatePeriodMinutes, 15);
  // An unknown group is an ordinary answer, an empty list or false, and not an exception.
  EXPECT_TRUE(tables.common->GetConfigsByGroup("none").empty());
  BotCommonData row;
  EXPECT_FALSE(tables.common->TryGetRandomConfig("none", row));

  EXPECT_EQ(tables.profiles->GetNicknameKeys(), (std::vector<std::string>{"Bots/Ann", "Bots/Bob", "Bots/Cid"}));
  EXPECT_TRUE(log.Contains("[BotsProfileDataProvider] Loaded 3 nicknames"));

  engine::LogCapture missing;
  BotsCommonDataProvider none(Table(ERemoteConfigs::LiveOpsBotsCommon, ""));
  none.Initialize();
  // Ready means that loading has ended, not that it found rows, so code waiting for the provider
  // can go on after a failure.
  EXPECT_TRUE(none.IsReady());
  EXPECT_TRUE(missing.Contains(engine::LogType::Error, "[BotsCommonDataProvider] RatRaceBotsCommon config is null!"));
}

TEST(BotFactoryTest, ABotStartsDisabledOnAStepMultipleWithAFullCountdown) {
  // Starts are drawn from 0 to 9 and must be multiples of the step 5, which leaves only 0 and 5.
  BotTables tables("[" + GroupRow("g", 2, 0, 9) + "]");
  std::set<int> starts;
  for (int i = 0; i < 200; ++i) {
    const std::optional<Bot> bot = tables.factory->Create("race", "g", 5, nullptr, nullptr);
    ASSERT_TRUE(bot);
    starts.insert(bot->TotalPoints);
    // The factory leaves the id empty; the controller picks a free one when it creates the bot.
    EXPECT_EQ(bot->Id, "");
    EXPECT_EQ(bot->EventId, "race");
    EXPECT_FALSE(bot->IsEnabled);
    // The row's period of 2 minutes is held as 120 seconds.
    EXPECT_FLOAT_EQ(bot->UpdatePeriodSeconds, 120);
    EXPECT_FLOAT_EQ(bot->SecondsToNextTick, 120);
    // The row above passes no target range, so these bounds have to match the defaults of
    // GroupRow.
    EXPECT_GE(bot->DynamicTargetPercent, 0.5f);
    EXPECT_LE(bot->DynamicTargetPercent, 1.1f);
  }
  // Comparing whole sets demands that both values turn up, which is why the loop makes so many
  // draws.
  EXPECT_EQ(starts, (std::set<int>{0, 5}));

  engine::LogCapture log;
  EXPECT_FALSE(tables.factory->Create("race", "unknown", 5, nullptr, nullptr));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BotFactory] No config for group unknown"));
}

// A range written upside down is drawn between its bounds, with an error naming the group.
TEST(BotFactoryTest, AReversedRangeIsDrawnWithItsBoundsSwapped) {
  engine::LogCapture log;
  // Both ranges are reversed, 9 to 3 and 1.1 to 0.5. A step of 1 makes every whole number a valid
  // start, so only the bounds are tested.
  BotTables tables("[" + GroupRow("upside", 2, 9, 3, 2, 8, 1.1f, 0.5f) + "]");
  for (int i = 0; i < 50; ++i) {
    const std::optional<Bot> bot = tables.factory->Create("race", "upside", 1, nullptr, nullptr);
    ASSERT_TRUE(bot);
    EXPECT_GE(bot->TotalPoints, 3);
    EXPECT_LE(bot->TotalPoints, 9);
    EXPECT_GE(bot->DynamicTargetPercent, 0.5f);
    EXPECT_LE(bot->DynamicTargetPercent, 1.1f);
  }
  EXPECT_TRUE(log.ContainsPart("Bot group 'upside' has ProgressStart minimum above its maximum")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("Bot group 'upside' has DynamicTargetPercent minimum above its maximum"));
}

TEST(BotIdentityFactoryTest, ExclusionsAreAvoidedUntilTheyCoverEveryCandidate) {
  const std::vector<std::string> all{"a", "b", "c"};
  const std::vector<std::string> twoOut{"a", "c"};
  const std::vector<std::string> allOut{"a", "b", "c", "x"};
  for (int i = 0; i < 50; ++i) {
    // Two of three names are excluded, so the random pick has a single possible result.
    EXPECT_EQ(BotIdentityFactory::PickWithExclusion(all, &twoOut), "b");
    // Once no candidate is left the exclusions are dropped and the full list is used. The extra
    // "x" shows that covering the candidates is enough; the lists need not be equal.
    const std::string any = BotIdentityFactory::PickWithExclusion(all, &allOut);
    EXPECT_TRUE(any == "a" || any == "b" || any == "c") << any;
  }
  EXPECT_EQ(BotIdentityFactory::PickWithExclusion({}, nullptr), "");
}

TEST(BotIdentityFactoryTest, AvatarsComeFromFriendlySkinsWithoutRepeatsOrBlanks) {
  BotTables tables("[]");
  auto roster = std::make_shared<DromakTemplateList>();
  // The roster mixes a blank skin, a template without skins and skins listed twice. With s1
  // excluded only s2 may come back, and a blank that was kept would be likely to show up within 30
  // draws.
  roster->push_back(std::make_shared<DromakInfoData>(1, ERarity::Common, std::vector<std::string>{"s1", "", "s2"}));
  roster->push_back(std::make_shared<DromakInfoData>(2, ERarity::Common, std::vector<std::string>{}));
  roster->push_back(std::make_shared<DromakInfoData>(3, ERarity::Common, std::vector<std::string>{"s2", "s1"}));
  tables.templates->friendly = roster;
  const std::vector<std::string> s1{"s1"};
  for (int i = 0; i < 30; ++i) EXPECT_EQ(tables.identities->PickAvatarSkinId(&s1), "s2");

  engine::LogCapture log;
  // The roster is swapped on the same tables, so this also shows that a pick reads the current
  // list and not one kept from earlier.
  tables.templates->friendly = std::make_shared<DromakTemplateList>();
  EXPECT_EQ(tables.identities->PickAvatarSkinId(nullptr), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BotIdentityFactory] No friendly dromak skins for icon"));
  BotTables nameless("[]", "[]");
  EXPECT_EQ(nameless.identities->PickNicknameKey(nullptr), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[BotIdentityFactory] No bot nickname keys in config"));
}

// The migration's view of the other models' documents.
class Documents final : public IJsonStorageDataProvider {
 public:
  // Documents are keyed by the model type's full name, so the tests must store them under the same
  // name the migration asks for.
  bool ContainsModel(const ModelType& type) const override { return documents.count(type.FullName()) > 0; }
  std::optional<engine::Json> GetJsonDataCopy(const ModelType& type) const override {
    const auto found = documents.find(type.FullName());
    // No value stands for a player who has no saved data for that event.
    if (found == documents.end()) return std::nullopt;
    return found->second;
  }
  engine::Version GetModelVersion(const ModelType&) const override { return engine::Version(1, 0, 0); }
  void UpdateModels(ModelsData) override {}
  void ApplyTo(ModelsData&) const override {}
  std::map<std::string, engine::Json> documents;
};

TEST(BotsMigrationTest, EachBotGetsTheEventThatListsItWithTheRatRaceWinning) {
  BotsMigration_1_43_0 migration;
  Documents events;
  // Bot b is listed by both events and decides the precedence. The 5 here, the number under
  // "broken" and the text in place of a list are malformed entries that must be passed over
  // without failing the migration.
  events.documents[ModelType::Of<StreetKingEventModel>().FullName()] =
      engine::Json::parse(R"({"ActiveEventId": "league_7", "BotIds": ["a", "b", 5]})");
  events.documents[ModelType::Of<RatRaceModel>().FullName()] = engine::Json::parse(
      R"({"EventsById": {"rat_race": {"BotIds": ["b", "c"]}, "broken": 3, "other": {"BotIds": "x"}}})");
  const engine::Json migrated = migration.Migrate(
      engine::Json::parse(R"({"Version": "1.0.0", "ActiveBotsById": {"a": {"EventId": "old"}, "b": {}, "c": {},
                                                                   "d": {"EventId": "old"}, "e": 7}})"),
      events);
  // The new id replaces the old one. For this event it comes from ActiveEventId, for the rat race
  // from the key in EventsById.
  EXPECT_EQ(migrated["ActiveBotsById"]["a"]["EventId"], "league_7");
  EXPECT_EQ(migrated["ActiveBotsById"]["b"]["EventId"], "rat_race");
  EXPECT_EQ(migrated["ActiveBotsById"]["c"]["EventId"], "rat_race");
  EXPECT_EQ(migrated["ActiveBotsById"]["d"]["EventId"], "") << "no event lists it";
  EXPECT_EQ(migrated["ActiveBotsById"]["e"], 7) << "not a bot object: untouched";

  Documents none;
  // Documents without a usable bot map, including one whose root is an array, must come back
  // unchanged.
  for (const char* shape : {R"({"ActiveBotsById": {}})", R"({"ActiveBotsById": [1]})", R"({"Other": 1})", "[1, 2]"}) {
    const engine::Json data = engine::Json::parse(shape);
    EXPECT_EQ(migration.Migrate(data, none), data) << shape;
  }
  // Without any event documents the field is still added, as an empty string.
  const engine::Json lone = migration.Migrate(engine::Json::parse(R"({"ActiveBotsById": {"z": {}}})"), none);
  EXPECT_EQ(lone["ActiveBotsById"]["z"]["EventId"], "");
}

TEST(BotsStorageTest, ASavedBotWithoutAFiniteCountdownOrPeriodIsReset) {
  engine::LogCapture log;
  BotsStorage storage;
  auto model = std::make_shared<BotsModel>();
  Bot fine;
  fine.Id = "fine";
  fine.SecondsToNextTick = 12;
  fine.UpdatePeriodSeconds = 30;
  // The bad bots are copies of the good one with one field spoiled, so each shows that a single
  // bad value is enough.
  Bot broken = fine;
  broken.Id = "broken";
  broken.SecondsToNextTick = std::nanf("");
  Bot endless = fine;
  endless.Id = "endless";
  endless.UpdatePeriodSeconds = INFINITY;
  for (const Bot& bot : {fine, broken, endless}) model->ActiveBotsById[bot.Id] = bot;
  int saves = 0;
  storage.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++saves; });
  storage.SetData(ModelObject::Of(model));
  // Two repaired bots cause one change notice, not one each.
  EXPECT_EQ(saves, 1);
  for (const char* id : {"broken", "endless"}) {
    Bot bot;
    ASSERT_TRUE(storage.TryGet(id, bot));
    // Both values are reset together: "broken" had a valid period of 30 and still ends with 60 for
    // both.
    EXPECT_FLOAT_EQ(bot.SecondsToNextTick, 60) << id;
    EXPECT_FLOAT_EQ(bot.UpdatePeriodSeconds, 60) << id;
  }
  // A bot with finite values keeps its own countdown.
  EXPECT_FLOAT_EQ(storage.AllBots().at("fine").SecondsToNextTick, 12);
  EXPECT_TRUE(log.ContainsPart("Bot 'broken' has no finite countdown or period"));
}

}  // namespace bots_tests
