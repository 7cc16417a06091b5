/*
 * Checks that play, or an imported save, ends up in the per-district records and that a later boot
 * finds it again. The tests boot the game through the shared fixture, read the records through
 * their services, and quit before they open the save files or boot a second time. One test plays
 * real turns, two start from a legacy save and one from a damaged records file, so the records are
 * seen being filled, imported, left without a source and started over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "core/ServiceLocator.h"
#include "core/playevents/Collectable.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "engine/input/InputScript.h"
#include "engine/json/Json.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "playerdata/ISaveCorruptionReport.h"
#include "ui/MButton.h"
#include "hud/GameUI.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"
#include "worldmap/records/IDistrictsDromakStorage.h"
#include "worldmap/records/IDistrictsEconomyController.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"
#include "worldmap/records/IDistrictsStatsController.h"
#include "worldmap/records/IDistrictsStatsStorage.h"
#include "worldmap/records/IDistrictsTileDataController.h"

namespace district_records_in_game_test {

// Names passed to SaveFile and ReadSave after the first run, which expects a file for each one. A
// kind of record not listed here goes unchecked there.
const char* const kRecordModels[] = {"DistrictsBattleModel",   "DistrictsCompletedModel", "DistrictsDromakModel",
                                     "DistrictsEconomyModel",  "DistrictsGoodsModel",     "DistrictsStatsModel",
                                     "DistrictsTileModel"};

// The whole game, booted headless on the shipped data in one data folder, run after run: what play leaves
// in the first district's records.
class DistrictRecordsInGameTest : public BootedGameRuns {
 protected:


  // Taps at the button's screen position, so the throw goes through input handling and not through
  // a direct call. A fatal assertion leaves only this function; the caller carries on.
  static void TapRoll() {
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->rollButton);
    engine::InputScript(1).Click(engine::ui::RectTransformUtility::WorldToScreenPoint(
        nullptr, hud->rollButton->transform().position()));
  }

  // One thrown turn of the forced sum, up to the hero's stop.
  static void PlayTurn(testing_support::Harness& h, std::int32_t sum) {
    HeroBehaviour& hero = *Game::inst->hero;
    ASSERT_TRUE(h.RunUntil([] { return !GameUI::inst()->IsRollLocked(); }, 5 * 60));
    std::int32_t steps = 0;
    // Subscribed before the tap so the start of the move cannot be missed; steps stays 0 until the
    // event brings the count.
    HeroBehaviour::OnHeroStartedMoving.Subscribe(&hero, [&](std::int32_t count) { steps = count; });
    Game::inst->SetForcedDiceValue(sum);
    TapRoll();
    // The hero's state is None before the move as well as after it, so the state alone would end
    // this wait at once. A count above 0 shows that the move has begun.
    ASSERT_TRUE(h.RunUntil([&] { return steps > 0 && hero.state == EHeroState::None; }, 30 * 60));
    HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(&hero);
  }

  // The defaulted comparison covers every field, so a figure added here joins the restart check
  // once District0 fills it.
  struct Figures {
    std::int32_t rolls = 0, laps = 0, reached = 0, passed = 0, bought = 0, sold = 0, starting = 0;
    std::int32_t roublesEarned = 0, roublesSpent = 0;
    friend bool operator==(const Figures&, const Figures&) = default;
  };
  // Copies district 0's figures out of the record services into a plain value that can outlive the
  // run. It needs a booted game, because it asks the live services.
  static Figures District0() {
    Figures f;
    f.rolls = Service<IDistrictsStatsController>()->GetRollCount(0, false, std::nullopt);
    f.laps = Service<IDistrictsStatsStorage>()->GetLapsCount(0);
    const MapTileData tiles = Service<IDistrictsTileDataController>()->GetAllTileData(0, ETileType::Empty);
    f.reached = tiles.reachCount;
    f.passed = tiles.passCount;
    f.bought = tiles.bought;
    f.sold = Service<IDistrictsGoodsDataController>()->GetAllGoodsData(0).sellCount;
    f.starting = Service<IDistrictsDromakStorage>()->GetDromakData(0, Game::StartingDromakId).recieveCount;
    f.roublesEarned = Service<IDistrictsEconomyController>()->GetCollectableEarned(0, Collectable::RUB);
    f.roublesSpent = Service<IDistrictsEconomyController>()->GetCollectableSpent(0, Collectable::RUB);
    return f;
  }
};

TEST_F(DistrictRecordsInGameTest, PlayIsRecordedInTheFirstDistrictAndARestartReadsItBack) {
  engine::LogCapture log;
  Figures played;
  {
    // The first run has its own block, so its harness is out of scope before the folder is booted
    // again, while played and log outlive it for the later comparison.
    auto h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map);
    const auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    // The first kiosk buys goods with roubles; the lap sells two of them.
    auto* kiosk = dynamic_cast<MapTile_Kiosk*>(Game::inst->map->tiles[1]);
    ASSERT_TRUE(kiosk);
    ASSERT_TRUE(kiosk->BuyGoods(4));
    // Home → T1_04 → T1_06 → T1_08 → past home (a lap, which sells goods) → T1_02.
    for (const std::int32_t sum : {7, 5, 5, 9}) PlayTurn(*h, sum);
    played = District0();
    EXPECT_EQ(played.rolls, 4);
    EXPECT_EQ(played.laps, 1);
    EXPECT_EQ(played.reached, 4);
    // The sums add up to 26 steps; less the four stops, 22 tiles are walked over, and the bound of
    // 20 leaves a little room.
    EXPECT_GE(played.passed, 20);
    // These are the ten kiosks from the console command; the turns buy nothing more.
    EXPECT_EQ(played.bought, 10);
    EXPECT_GT(played.roublesEarned, 0);
    EXPECT_GT(played.roublesSpent, 0);
    EXPECT_EQ(played.sold, 2);
    EXPECT_EQ(played.starting, 1);
    EXPECT_EQ(Service<IDistrictsStatsStorage>()->DataIndexes(), (std::vector<std::int32_t>{0}));
    Quit(*h);
  }
  for (const char* model : kRecordModels) {
    SCOPED_TRACE(model);
    // Fatal, so a file that was not written ends the test here instead of being parsed.
    ASSERT_TRUE(engine::fs::FileExists(SaveFile(model)));
    const engine::Json saved = ReadSave(model);
    EXPECT_EQ(saved["Version"], "1.36.0");
    EXPECT_TRUE(saved["DistrictsData"].contains("0"));
  }

  auto h = Boot(start.AddSeconds(600));
  Figures restored = District0();
  // Placing the hero on its saved tile at the start counts as one more stop there.
  EXPECT_EQ(restored.reached, played.reached + 1);
  // The extra stop has had its own check, with 5 expected against 4, so the count is levelled here
  // and the comparison of the whole struct can demand that all other figures are equal.
  restored.reached = played.reached;
  EXPECT_EQ(restored, played);
  EXPECT_FALSE(Service<ISaveCorruptionReport>()->HasCorruption()) << log.Dump();
  Quit(*h);
}

TEST_F(DistrictRecordsInGameTest, ALegacySaveFillsTheRecordsOnceAndTheirOwnFilesAreReadAfter) {
  // District 0 carries nearly every kind of record, while district 2 has a null roll list and no
  // lap count, which the import has to turn into an empty list and 0. The save is written before
  // the boot that reads it.
  WriteLegacySave(R"({
    "dromakCards": [{"ID": -1, "level": 5, "experience": 0, "rank": 2, "rankSegment": 0, "count": 1,
                     "isEnemy": false, "isNew": false}],
    "mapsSaveData": {
      "0": {"LapsCount": 3, "rollsData": [{"Item1": 2, "Item2": 2}], "jailEscapeData": [1],
            "completeQuestData": ["q_first"], "completeAchievementData": null,
            "goodsData": {"beer": {"buyCount": 4, "sellCount": 2}}},
      "2": {"rollsData": null, "completeQuestData": ["q_later"]}
    }})");
  {
    engine::LogCapture log;
    auto h = Boot(start);
    const auto stats = Service<IDistrictsStatsStorage>();
    EXPECT_EQ(stats->DataIndexes(), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(stats->GetLapsCount(0), 3);
    EXPECT_EQ(stats->GetLapsCount(2), 0);
    EXPECT_TRUE(stats->GetRolls(2).empty());
    // The sum runs over both districts: one roll in district 0 and none in district 2.
    EXPECT_EQ(Service<IDistrictsStatsController>()->GetRollCountSum(true, std::nullopt), 1);
    EXPECT_EQ(Service<IDistrictsCompletedDataController>()->GetCompletedQuestsSum(),
              (std::vector<std::string>{"q_first", "q_later"}));
    // The old records bring no completed achievements; the imported level-5 card's four upgrades complete
    // the upgrade achievements they reach once the achievements start.
    EXPECT_EQ(Service<IDistrictsCompletedDataController>()->GetCompletedAchievements(0),
              (std::vector<std::string>{"A04_1"}));
    EXPECT_EQ(Service<IDistrictsGoodsDataController>()->GetGoodsDataSum("beer"), GoodsData(4, 2));
    EXPECT_FALSE(Service<ISaveCorruptionReport>()->HasCorruption()) << log.Dump();
    Quit(*h);
  }
  // The next start reads the records' own files, not the legacy save.
  WriteLegacySave(R"({"mapsSaveData": {"5": {"LapsCount": 9}}})");
  auto h = Boot(start.AddSeconds(600));
  // The second legacy save is a decoy: another import would show up here as district 5, or as a
  // changed lap count in district 0.
  EXPECT_EQ(Service<IDistrictsStatsStorage>()->DataIndexes(), (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(Service<IDistrictsStatsStorage>()->GetLapsCount(0), 3);
  Quit(*h);
}

TEST_F(DistrictRecordsInGameTest, ALegacySaveWithoutDistrictsLeavesOnlyTheEnteredDistrictsRecords) {
  WriteLegacySave(R"({"dromakCards": []})");
  // Capturing starts before the boot, since the migration writes its message while the game is
  // loading.
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  EXPECT_TRUE(log.ContainsPart("[DistrictsStatsMigration_1_36_0] The legacy save has no \"mapsSaveData\"")) << log.Dump();
  // No district came from the legacy save, so the single index 0 belongs to the district the game
  // enters.
  EXPECT_EQ(Service<IDistrictsStatsStorage>()->DataIndexes(), (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(Service<IDistrictsCompletedDataController>()->GetCompletedQuestsSum().empty());
  Quit(*h);
}

TEST_F(DistrictRecordsInGameTest, AnUnreadableRecordsFileIsReportedAloneAndItsKindStartsOver) {
  engine::fs::CreateDirectory(data.Path() + "/PlayerData");
  // The text breaks off after the key "0", so it cannot be parsed although its version reads
  // normally.
  engine::fs::WriteAllText(SaveFile("DistrictsStatsModel"), R"({"Version":"1.36.0","DistrictsData":{"0":)");
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  const auto& entries = Service<ISaveCorruptionReport>()->Entries();
  // Fatal, because entries[0] is read next and must exist; exactly one entry also shows that the
  // other record kinds raised no report.
  ASSERT_EQ(entries.size(), 1u) << log.Dump();
  EXPECT_EQ(entries[0].ModelType, "DistrictsStatsModel");
  EXPECT_EQ(Service<IDistrictsStatsStorage>()->DataIndexes(), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(Service<IDistrictsStatsStorage>()->GetLapsCount(0), 0);
  Quit(*h);
}

}  // namespace district_records_in_game_test
