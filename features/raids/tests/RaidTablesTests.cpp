/*
 * Loads the raid tables from JSON texts held in memory and checks what the data providers answer
 * and log. A test hands payloads to RaidTables, builds a provider over it, calls InitializeConfig
 * and then makes its lookups. The location provider differs: it takes its configs in the
 * constructor and has no separate load step. Log checks depend on a LogCapture that exists before
 * the load they look at. A provider over a RaidTables with no payload shows how an absent table is
 * handled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "features/raids/RaidBuffsDataProvider.h"
#include "features/raids/RaidDifficultiesDataProvider.h"
#include "features/raids/RaidEventsDataProvider.h"
#include "features/raids/RaidLevelsDataProvider.h"
#include "features/raids/RaidLocationConfigProvider.h"
#include "features/raids/RaidMainDataProvider.h"
#include "features/raids/tests/RaidTestSupport.h"

namespace raid_tables_tests {

using raid_test_support::RaidTables;
using testing::ElementsAre;

// Fills a single table; the others have no text, so RaidTables answers null for them and a
// provider that reads the wrong table finds nothing.
std::shared_ptr<RaidTables> One(ERemoteConfigs table, std::string payload) {
  auto tables = std::make_shared<RaidTables>();
  tables->With(table, std::move(payload));
  return tables;
}

// Joins id and location, so one ElementsAre checks the order of the events and also which row's
// values won: "a:later" means the id "a" with the location of its later row.
std::vector<std::string> Ids(const std::vector<RaidEventData>& events) {
  std::vector<std::string> ids;
  for (const RaidEventData& e : events) ids.push_back(e.RaidID + ":" + e.Location);
  return ids;
}

// The shipped tables load without a warning or error, with their three start lines, two raids of six
// stages ending in the big case and dollars, four levels in order and a perk for every pair.
TEST(RaidTablesTest, TheShippedTablesLoadWholeWithTheirStartLines) {
  // The capture is created before the five loads, because the checks below count warnings and
  // errors from every one of them.
  engine::LogCapture log;
  auto tables = raid_test_support::ShippedRaidTables();
  RaidMainDataProvider main(tables);
  RaidEventsDataProvider events(tables);
  RaidDifficultiesDataProvider difficulties(tables);
  RaidLevelsDataProvider levels(tables);
  RaidBuffsDataProvider buffs(tables);
  main.InitializeConfig();
  events.InitializeConfig();
  difficulties.InitializeConfig();
  levels.InitializeConfig();
  buffs.InitializeConfig();
  // One sum covers both severities, and the dump in the failure message shows which line broke the
  // check.
  EXPECT_EQ(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_TRUE(log.Contains("[RaidMainDataProvider] Raid_Main config loaded successfully")) << log.Dump();
  EXPECT_TRUE(log.Contains("[RaidEventsDataProvider] Loaded 2 raid events")) << log.Dump();
  EXPECT_TRUE(log.Contains("[RaidBuffsDataProvider] Loaded 24 raid perks")) << log.Dump();

  const auto data = main.Data();
  // Stops the test here when the main table left no data, since the lines below dereference it.
  ASSERT_TRUE(data);
  EXPECT_EQ(data->UnlockCondition(), "raid_unlock");
  EXPECT_EQ(data->AdvBuffCount(), 3);
  // Fractions such as 0.3 have no exact float form, so these compare within a few units in the
  // last place instead of bit for bit.
  EXPECT_FLOAT_EQ(data->AdvHealPercent(), 0.3f);
  EXPECT_FLOAT_EQ(data->RevivePriceCoef(), 1.5f);
  EXPECT_EQ(data->BuffMaxStuck(), 3);
  EXPECT_EQ(data->RewardTypeModify(), (std::set<EItemType>{EItemType::RUB, EItemType::USD, EItemType::Seeds}));

  EXPECT_THAT(Ids(events.GetAllEvents()), ElementsAre("raid_docks:loc_docks", "raid_market:loc_market"));
  ASSERT_EQ(difficulties.GetMaxDifficulty(), 4);
  // Condition lookups count from zero while the multiplier lookups count from one, hence level -
  // 1: level 1 asks for index 0 and expects "raid_diff_1".
  for (int level = 1; level <= 4; ++level) {
    std::string condition;
    ASSERT_TRUE(difficulties.TryGetConditionId(level - 1, condition));
    EXPECT_EQ(condition, "raid_diff_" + std::to_string(level));
  }
  float coef = 0;
  // Level 2 here is the second difficulty, not the third, as this lookup counts from one.
  EXPECT_TRUE(difficulties.TryGetRewardMultiplier(2, coef));
  EXPECT_FLOAT_EQ(coef, 1.5f);
  for (const std::string raid : {"raid_docks", "raid_market"}) {
    EXPECT_EQ(levels.GetMaxFightForRaid(raid), 6) << raid;
    RaidLevelData last;
    // Stages count from one, so with a maximum of 6 the stage 6 is the last of the raid and
    // carries the big rewards.
    ASSERT_TRUE(levels.TryGetLevel(raid, 6, last));
    EXPECT_EQ(last.BasePower, 2400);
    EXPECT_THAT(last.Rewards, ElementsAre("Big_Case_1", "USD_M"));
  }
  // The list holds one perk per pair of type and rarity, so 24 entries also mean that no shipped
  // row replaced another one of its pair.
  EXPECT_EQ(buffs.GetAllBuffs().size(), 24u);
  RaidPerkData perk;
  ASSERT_TRUE(buffs.TryGetPerkData("dmg_common", perk));
  EXPECT_EQ(perk.Type, EPerkType::BuffDamage);
  EXPECT_FLOAT_EQ(perk.BonusAmount, 0.05f);
}

// Main values by reader: texts must be texts, numbers round half to even and read texts with a point in
// every culture, and the scaled item types keep the known words, or are absent when none is known.
TEST(RaidMainDataProviderTest, EachReaderKeepsItsDefaultForAMissingOrBadValue) {
  // One table text with its expectations: check runs on the loaded data, and lines are pieces of
  // log messages that must appear. Further messages, such as those for keys a case leaves out, do
  // not fail it.
  struct Case {
    const char* name;
    const char* rows;
    std::function<void(const IReadOnlyRaidMainData&)> check;
    std::vector<std::string> lines;
  };
  // The item type cases fix three different results: a list with a known word gives the known
  // ones, a list of unknown words gives no value, and a missing row gives an empty set. Code that
  // merges the last two would fail here.
  const std::vector<Case> cases = {
      {"numbers round half to even",
       R"([{"Name":"RevivePrice","Value":2.5},{"Name":"AdvBuffCount","Value":3.5},{"Name":"BuffMaxStuck","Value":"4"}])",
       [](const IReadOnlyRaidMainData& d) {
         // The two halves together pin the rounding: 2.5 gives 2 and 3.5 gives 4. Rounding halves
         // up would give 3 and 4, and cutting the fraction would give 2 and 3.
         EXPECT_EQ(d.RevivePrice(), 2);
         EXPECT_EQ(d.AdvBuffCount(), 4);
         // This value is the text "4" in the table, so it shows that an integer reader accepts a
         // number written as text.
         EXPECT_EQ(d.BuffMaxStuck(), 4);
       },
       {}},
      {"a later row replaces, names match exactly",
       R"([{"Name":"AdvBuffCount","Value":1},{"Name":"AdvBuffCount","Value":2},{"Name":"advbuffcount","Value":9}])",
       [](const IReadOnlyRaidMainData& d) { EXPECT_EQ(d.AdvBuffCount(), 2); }, {}},
      {"bad kinds and conversions",
       R"([{"Name":"UnlockCondition","Value":5},{"Name":"RevivePrice","Value":"ten"},{"Name":"AdvHealPercent","Value":null}])",
       [](const IReadOnlyRaidMainData& d) {
         // The number 5 is not turned into the text "5"; a text reader refuses the kind and leaves
         // its empty default.
         EXPECT_EQ(d.UnlockCondition(), "");
         // A text that is no number and a JSON null both leave zero, and both are logged as
         // conversion errors, not as missing keys.
         EXPECT_EQ(d.RevivePrice(), 0);
         EXPECT_EQ(d.AdvHealPercent(), 0.0f);
       },
       {"[RaidMainDataProvider] Key 'UnlockCondition' has invalid type!",
        "[RaidMainDataProvider] Key 'RevivePrice' conversion error: ",
        "[RaidMainDataProvider] Key 'AdvHealPercent' conversion error: ",
        "[RaidMainDataProvider] Key 'BuffMaxStuck' not found!"}},
      {"one unknown item type",
       R"([{"Name":"RewardTypeModify","Value":"RUB, Rubles"}])",
       [](const IReadOnlyRaidMainData& d) { EXPECT_EQ(d.RewardTypeModify(), (std::set<EItemType>{EItemType::RUB})); },
       {"[RaidMainDataProvider] Unknown EItemType value 'Rubles' in RewardTypeModify"}},
      {"only unknown item types",
       R"([{"Name":"RewardTypeModify","Value":"Rubles,,Bucks"}])",
       [](const IReadOnlyRaidMainData& d) { EXPECT_FALSE(d.RewardTypeModify().has_value()); },
       {"[RaidMainDataProvider] Unknown EItemType value 'Bucks' in RewardTypeModify"}},
      {"item types in any case, missing set",
       R"([{"Name":"RewardTypeModify","Value":" usd ,seeds"}])",
       [](const IReadOnlyRaidMainData& d) {
         // Blanks around " usd " are trimmed and the case is ignored. The result is a set, so the
         // order of the words in the table does not matter.
         EXPECT_EQ(d.RewardTypeModify(), (std::set<EItemType>{EItemType::USD, EItemType::Seeds}));
       },
       {}},
      {"no set at all is an empty set", R"([{"Name":"AdvBuffCount","Value":1}])",
       [](const IReadOnlyRaidMainData& d) { EXPECT_EQ(d.RewardTypeModify(), std::set<EItemType>()); }, {}},
  };
  // A new capture and a new provider for each case keep one case's messages and values from
  // satisfying the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    RaidMainDataProvider provider(One(ERemoteConfigs::RaidMain, c.rows));
    provider.InitializeConfig();
    // Guards the dereference below; a failure leaves the whole test, so the remaining cases do not
    // run.
    ASSERT_TRUE(provider.Data());
    c.check(*provider.Data());
    // Matches by part because the conversion messages are listed only up to their colon, and the
    // reason that follows is left open.
    for (const std::string& line : c.lines) EXPECT_TRUE(log.ContainsPart(line)) << line << "\n" << log.Dump();
  }
}

// A text with a decimal point reads the same in a culture that writes a comma; an empty or absent table
// leaves no data, with its error.
TEST(RaidMainDataProviderTest, AHealPercentTextIsLocaleFreeAndAnEmptyTableLeavesNoData) {
  // The current culture outlives this test, so it is saved here and put back right after the load,
  // before an ASSERT can leave the function early.
  const engine::CultureInfo previous = engine::CultureInfo::Current();
  engine::CultureInfo::SetCurrent(*engine::CultureInfo::Find("ru-RU"));
  // The value is a quoted text on purpose of the case: a JSON number has a point by its own
  // grammar, while a text must be converted and could follow the culture.
  RaidMainDataProvider provider(One(ERemoteConfigs::RaidMain, R"([{"Name":"AdvHealPercent","Value":"0.3"}])"));
  provider.InitializeConfig();
  engine::CultureInfo::SetCurrent(previous);
  ASSERT_TRUE(provider.Data());
  EXPECT_FLOAT_EQ(provider.Data()->AdvHealPercent(), 0.3f);

  // "[]" is a table with no rows, while the empty text makes RaidTables answer null. Both end in
  // the same error and no data.
  for (const char* payload : {"[]", ""}) {
    engine::LogCapture log;
    RaidMainDataProvider empty(One(ERemoteConfigs::RaidMain, payload));
    empty.InitializeConfig();
    EXPECT_FALSE(empty.Data());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidMainDataProvider] Raid_Main config is empty!")) << log.Dump();
  }
}

// A repeated id keeps the later values in the first place; rows without an id, or without any field,
// are skipped with a warning naming the table and the row; an unknown id answers false with its error.
TEST(RaidEventsDataProviderTest, ARepeatedIdKeepsItsFirstPlaceAndRowsWithoutAnIdAreSkipped) {
  engine::LogCapture log;
  // Row 2 has no fields and row 3 has an id of blanks only, which counts as empty too. Row 4
  // repeats the id of row 0 with a new location and a condition.
  RaidEventsDataProvider provider(One(ERemoteConfigs::RaidEvents, R"([
    {"RaidID":"a","Location":"first"},{"RaidID":"b","Location":"b"},{},{"RaidID":"  "},
    {"RaidID":"a","Location":"later","ConditionUnlock":"c"}])"));
  provider.InitializeConfig();
  // "a" stays ahead of "b" although its values now come from the last row, so an overwrite must
  // not remove and append the entry.
  EXPECT_THAT(Ids(provider.GetAllEvents()), ElementsAre("a:later", "b:b"));
  EXPECT_EQ(provider.GetUnlockConditionId("a"), std::optional<std::string>("c"));
  EXPECT_TRUE(log.Contains("[RaidEventsDataProvider] Duplicate RaidId a found, overwriting"));
  // Row numbers in the warnings count from zero over the whole array, skipped rows included, so
  // they point straight at the table's rows.
  EXPECT_TRUE(log.Contains("[RaidEventsDataProvider] Event with empty RaidId found, skipping (Raid_Events row 2)"));
  EXPECT_TRUE(log.Contains("[RaidEventsDataProvider] Event with empty RaidId found, skipping (Raid_Events row 3)"));
  EXPECT_TRUE(log.Contains("[RaidEventsDataProvider] Loaded 2 raid events"));

  RaidEventData data;
  EXPECT_FALSE(provider.TryGetEventData("nope", data));
  // An empty id yields no value at all, which a caller can tell apart from an empty condition
  // text.
  EXPECT_FALSE(provider.GetUnlockConditionId("").has_value());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidEventsDataProvider] no evevnts found for raid id nope"));

  // With no payload the table data is null, so this takes the null path and leaves an empty list
  // instead of failing.
  RaidEventsDataProvider absent(std::make_shared<RaidTables>());
  absent.InitializeConfig();
  EXPECT_TRUE(absent.GetAllEvents().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidEventsDataProvider] Raid_Events config is null!"));
}

// Rows 3, 1, 2: level 1 is the row with 1; level 0 and past the last answer false with 1; no table, no
// levels.
TEST(RaidDifficultiesDataProviderTest, LevelsFollowTheSortKeyAndLevelZeroHasMultiplierOne) {
  // The values tag their row and column: enemy power is the level plus a half and the reward is
  // the level itself, so a wrong row or a swapped column shows at once.
  RaidDifficultiesDataProvider provider(One(ERemoteConfigs::RaidDifficulties, R"([
    {"RaidDifficult":3,"EnemyPowerCoef":3.5,"RewardsCoef":3,"Condition":"c3"},
    {"RaidDifficult":1,"EnemyPowerCoef":1.5,"RewardsCoef":1,"Condition":"c1"},
    {"RaidDifficult":2,"EnemyPowerCoef":2.5,"RewardsCoef":2,"Condition":"c2"}])"));
  provider.InitializeConfig();
  EXPECT_EQ(provider.GetMaxDifficulty(), 3);
  float coef = 0;
  EXPECT_TRUE(provider.TryGetRewardMultiplier(1, coef));
  EXPECT_EQ(coef, 1.0f);
  EXPECT_TRUE(provider.TryGetEnemyPowerMultiplier(3, coef));
  EXPECT_EQ(coef, 3.5f);
  std::string condition;
  // Index 0 is the row with level 1, although that row comes second in the text.
  EXPECT_TRUE(provider.TryGetConditionId(0, condition));
  EXPECT_EQ(condition, "c1");
  // Below the first level, one past the last of three, and negative: each must be refused.
  for (int level : {0, 4, -1}) {
    // Set to 7 before the call, so the 1 checked after it must have been written by the refused
    // lookup and is not a leftover.
    coef = 7;
    EXPECT_FALSE(provider.TryGetRewardMultiplier(level, coef)) << level;
    EXPECT_EQ(coef, 1.0f);
    coef = 7;
    EXPECT_FALSE(provider.TryGetEnemyPowerMultiplier(level, coef)) << level;
    EXPECT_EQ(coef, 1.0f);
  }
  // Index 3 is one past the last, since this lookup counts from zero; the earlier "c1" must be
  // cleared on failure.
  EXPECT_FALSE(provider.TryGetConditionId(3, condition));
  EXPECT_EQ(condition, "");

  // Created after the first provider's load, so it holds the messages of the absent table alone.
  engine::LogCapture log;
  RaidDifficultiesDataProvider absent(std::make_shared<RaidTables>());
  absent.InitializeConfig();
  EXPECT_EQ(absent.GetMaxDifficulty(), 0);
  EXPECT_FALSE(absent.TryGetRewardMultiplier(1, coef));
  EXPECT_EQ(coef, 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidDifficultiesDataProvider] Raid_Difficulties config is null!"));
}

// Stage order is row order, not RaidFight; the lists are trimmed of blanks and empty pieces; a row without
// a raid id is skipped with a warning; lookups outside the stages answer false with their error.
TEST(RaidLevelsDataProviderTest, StagesFollowTheRowsAndTheirListsAreTrimmed) {
  engine::LogCapture log;
  // The first list splits into five pieces, of which the blank and empty ones are dropped, leaving
  // m1 and m2. The row without a raid id sits between the two good ones to show that it takes up
  // no stage number.
  RaidLevelsDataProvider provider(One(ERemoteConfigs::RaidLevels, R"([
    {"RaidID":"r","RaidFight":2,"MobsterIDs":" m1 ,   ,, m2 ,","BasePower":200,"Rewards":"RUB_S,"},
    {"MobsterIDs":"lost","BasePower":1},
    {"RaidID":"r","RaidFight":1,"MobsterIDs":"m3","BasePower":100,"Rewards":""}])"));
  provider.InitializeConfig();
  EXPECT_EQ(provider.GetMaxFightForRaid("r"), 2);
  RaidLevelData level;
  // Stage 1 is the first kept row, whose own RaidFight is 2; sorting by that field would return
  // the other row.
  ASSERT_TRUE(provider.TryGetLevel("r", 1, level));
  EXPECT_EQ(level.RaidFight, 2);
  EXPECT_THAT(level.MobsterIDs, ElementsAre("m1", "m2"));
  EXPECT_THAT(level.Rewards, ElementsAre("RUB_S"));
  // The third row of the text becomes stage 2, as the skipped row before it is not counted.
  ASSERT_TRUE(provider.TryGetLevel("r", 2, level));
  EXPECT_EQ(level.BasePower, 100);
  // An empty text gives an empty list, not a list with one empty reward.
  EXPECT_TRUE(level.Rewards.empty());
  EXPECT_TRUE(log.Contains("[RaidLevelsDataProvider] Stage with empty RaidID found, skipping (Raid_Levels row 1)"))
      << log.Dump();

  // The raid has two stages, numbered 1 and 2, so 3 and 0 are the nearest numbers on either side
  // that must be refused.
  EXPECT_FALSE(provider.TryGetLevel("r", 3, level));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Invalid stage index 3 for raid r. Total stages: 2"));
  EXPECT_FALSE(provider.TryGetLevel("r", 0, level));
  std::vector<RaidLevelData> levels;
  EXPECT_FALSE(provider.TryGetLevels("x", levels));
  // An unknown raid has a maximum of 0, so a loop from stage 1 up to the maximum does not run for
  // it.
  EXPECT_EQ(provider.GetMaxFightForRaid("x"), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No levels found for raid id x"));

  RaidLevelsDataProvider absent(std::make_shared<RaidTables>());
  absent.InitializeConfig();
  EXPECT_EQ(absent.GetMaxFightForRaid("r"), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidLevelsDataProvider] Raid_Levels config is null!"));
}

// A row the typed read refuses spoils the table's whole read, so the table is read row by row: the
// refused rows are skipped with a warning naming the table and the row, and the others stay.
TEST(RaidLevelsDataProviderTest, UnreadableRowsAreSkippedAndTheOthersKept) {
  engine::LogCapture log;
  // Row 0 fails on a field, a text where a number belongs, and row 1 fails as a whole, being a
  // bare number instead of an object.
  RaidLevelsDataProvider provider(One(ERemoteConfigs::RaidLevels, R"([
    {"RaidID":"r","BasePower":"lots"}, 5, {"RaidID":"r","RaidFight":1,"BasePower":400}])"));
  provider.InitializeConfig();
  RaidLevelData level;
  // The third row is the first readable one, so it becomes stage 1.
  ASSERT_TRUE(provider.TryGetLevel("r", 1, level));
  EXPECT_EQ(level.BasePower, 400);
  EXPECT_EQ(provider.GetMaxFightForRaid("r"), 1);
  EXPECT_TRUE(log.ContainsPart("[RaidLevelsDataProvider] Raid_Levels row 0 is unreadable, skipping")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[RaidLevelsDataProvider] Raid_Levels row 1 is unreadable, skipping")) << log.Dump();
}

// The type reads in any case, the rarity only exactly; a second id of one pair replaces it in the pair's
// list while both ids keep their rows, found in any case; a row without an id is skipped.
TEST(RaidBuffsDataProviderTest, TypesReadInAnyCaseRaritiesExactlyAndBothIdsOfAPairStay) {
  engine::LogCapture log;
  // Rows 0 and 4 form the same pair, row 1 fails on its rarity, row 2 on its type and row 3 on its
  // missing id.
  RaidBuffsDataProvider provider(One(ERemoteConfigs::RaidBuffs, R"([
    {"BuffID":"dmg_1","BuffType":"buffdamage","BuffRarity":"Rare","BonusAmount":0.1},
    {"BuffID":"hp_1","BuffType":"BuffMaxHP","BuffRarity":"rare","BonusAmount":0.1},
    {"BuffID":"x","BuffType":"BuffLuck","BuffRarity":"Rare"},
    {"BuffType":"BuffMaxHP","BuffRarity":"Epic","BonusAmount":0.3},
    {"BuffID":"dmg_2","BuffType":"BuffDamage","BuffRarity":"Rare","BonusAmount":0.2}])"));
  provider.InitializeConfig();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidBuffsDataProvider] Unknown perk rarity 'rare'"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidBuffsDataProvider] Unknown perk type 'BuffLuck'"));
  EXPECT_TRUE(log.Contains("[RaidBuffsDataProvider] Perk with empty BuffID found, skipping (Raid_Buffs row 3)"));
  // Two rows were accepted but the count is 1, because it counts pairs of type and rarity, not
  // ids.
  EXPECT_TRUE(log.Contains("[RaidBuffsDataProvider] Loaded 1 raid perks"));

  const auto all = provider.GetAllBuffs();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].Id, "dmg_2");
  RaidPerkData perk;
  // The replaced id still answers with its own bonus of 0.1, so a perk looked up by id keeps
  // working after another row took over its pair.
  ASSERT_TRUE(provider.TryGetPerkData("DMG_1", perk));
  EXPECT_EQ(perk.BonusAmount, 0.1f);
  ASSERT_TRUE(provider.TryGetPerkData(EPerkType::BuffDamage, EPerkRarity::Rare, perk));
  EXPECT_EQ(perk.Id, "dmg_2");
  // A row refused for its rarity is left out of both lookups, by pair and by id.
  EXPECT_FALSE(provider.TryGetPerkData(EPerkType::BuffMaxHP, EPerkRarity::Rare, perk));
  EXPECT_FALSE(provider.TryGetPerkData("hp_1", perk));

  RaidBuffsDataProvider absent(std::make_shared<RaidTables>());
  // Nothing has been loaded yet at this point; the lookup must answer false without needing
  // InitializeConfig first.
  EXPECT_FALSE(absent.TryGetPerkData("dmg_1", perk)) << "lookups answer before any load";
  absent.InitializeConfig();
  EXPECT_TRUE(absent.GetAllBuffs().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidBuffsDataProvider] Raid_Buffs config is null!"));
}

// Missing entries and empty ids are skipped, a repeated id overwrites, an unknown one is an error.
TEST(RaidLocationConfigProviderTest, EmptyIdsAreSkippedAndARepeatedIdOverwrites) {
  engine::LogCapture log;
  // The two configs for "loc" surround a missing entry and one with an empty id, so the overwrite
  // must still happen after skipped entries.
  RaidLocationConfigProvider provider({RaidLocationConfig("A", "loc", {"t1"}), std::nullopt,
                                       RaidLocationConfig("Blank", "", {}), RaidLocationConfig("B", "loc", {"t2"})});
  RaidLocationConfig config;
  ASSERT_TRUE(provider.TryGetConfig("loc", config));
  // The later config wins, hence t2 and not t1.
  EXPECT_THAT(config.TileReferences(), ElementsAre("t2"));
  // The warning uses the config's name, as an empty location id would not tell which config is
  // meant.
  EXPECT_TRUE(log.Contains("[RaidLocationConfigProvider] Config Blank has empty LocationId, skipping"));
  EXPECT_TRUE(log.Contains("[RaidLocationConfigProvider] Duplicate LocationId loc found, overwriting"));
  EXPECT_FALSE(provider.TryGetConfig("nope", config));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidLocationConfigProvider] No config found for location id nope"));

  // The warning comes from the constructor itself, so building the provider is enough to see it.
  RaidLocationConfigProvider none({});
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[RaidLocationConfigProvider] No location configs provided"));
}

}  // namespace raid_tables_tests
