/*
 * Boots the whole game and drives it by console commands into a fight tile, then checks what the
 * fight model keeps on disk and what it serves in memory. The save on disk is read only after Quit
 * and after the harness is destroyed, while the running state is read through ServiceLocator and
 * Game::inst before Quit. A planted save has to be written before Boot, since the load during boot
 * is what meets it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "characters/IDromakAbilityDataProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/fs/Directory.h"
#include "fight/IFightStorage.h"
#include "playerdata/ISaveCorruptionReport.h"

namespace fights_in_game_test {

// The whole game, booted headless on the shipped data: what the fights keep in their save.
class FightsInGameTest : public BootedGameRuns {};

// The two saved values come from two different triggers, so the run needs both: entering the tile,
// then leaving the fight and changing district. The inner scope destroys the harness before the
// file is read.
TEST_F(FightsInGameTest, AFightTileSavesItsGangPowerAndADistrictChangeSavesTheBossLineup) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console->Execute("map_goto F1_01").ok);
    ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Fight; }, 60 * 60)) << log.Dump();
    // Leaves the fight as the end of a fight does, so the board is free for the district change.
    Game::inst->EnterFight(false, Game::inst->currentFightData);
    // The district change waits until the game mode has left Fight, because the command is meant
    // for a free board.
    ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido; }, 60)) << log.Dump();
    ASSERT_TRUE(console->Execute("map_change 1").ok);
    h->RunFrames(30);
    Quit(*h);
  }
  ASSERT_TRUE(engine::fs::FileExists(SaveFile("FightModel"))) << log.Dump();
  const engine::Json saved = ReadSave("FightModel");
  EXPECT_EQ(saved["Version"], "1.36.0");
  ASSERT_TRUE(saved.contains("NextMobPower"));
  // A fresh model holds 0 or less here, so a positive number shows that the run itself set and
  // saved it.
  EXPECT_GT(saved["NextMobPower"].get<int>(), 0) << engine::json::Write(saved);
  EXPECT_TRUE(saved.contains("NextLapCount"));
  const engine::Json& boss = saved["GeneratedBossFightData"];
  ASSERT_TRUE(boss.is_object()) << engine::json::Write(saved);
  EXPECT_EQ(boss["type"], "Bossfight");
  EXPECT_EQ(boss["MobPresetIds"], engine::json::Parse(R"(["boss_2"])"));
  const auto ids = boss["mobsterIDs"];
  // Only the presence of 1002 is required, so the lineup may hold further mobsters in any order.
  EXPECT_NE(std::find(ids.begin(), ids.end(), engine::Json(1002)), ids.end()) << engine::json::Write(boss);
}

TEST_F(FightsInGameTest, AFightTileOpensWithTheOwnedCardsOfTheStoredSquadAndTheAbilitiesKnowTheirNumbers) {
  engine::LogCapture log;
  auto h = Boot(start);
  // Set before the tile is entered, since the squad is read as the fight opens: of {777, -1} only
  // -1 is left in SelectedAllies.
  ServiceLocator::Instance()->Get<IDromaksStorage>()->SetGangPreset({777, -1});
  ASSERT_TRUE(ServiceLocator::Instance()->Get<engine::console::DebugConsole>()->Execute("map_goto F1_01").ok);
  ASSERT_TRUE(h->RunUntil([] { return Game::inst->IsFightRunning(); }, 60 * 60)) << log.Dump();
  EXPECT_EQ(Game::inst->currentFightData.SelectedAllies, std::vector<std::int32_t>{-1})
      << "the starting card; 777 is no owned card";

  const auto abilities = ServiceLocator::Instance()->Get<IDromakAbilityDataProvider>();
  ASSERT_TRUE(abilities);
  // Exact comparison works because 8, 30 and 3 have exact float representations.
  EXPECT_EQ(abilities->GetValues(EDromakAbilityType::ParalyzeTarget), (std::array<float, 3>{8, 30, 3}));
  EXPECT_EQ(abilities->GetAbilityDescriptionLocalized(EDromakAbilityType::HealTarget),
            "Every 6 s heals a wounded teammate by 25% of its health.");
  Quit(*h);
}

TEST_F(FightsInGameTest, AnUnreadableFightSaveIsReportedAloneAndTheDefaultsServe) {
  engine::fs::CreateDirectory(data.Path() + "/PlayerData");
  // The text fails as JSON because its object is never closed, and NextMobPower also holds a
  // string where a number is read.
  engine::fs::WriteAllText(SaveFile("FightModel"), R"({"Version":"1.36.0","NextMobPower":"x")");
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_TRUE(Game::GameIsReady());
  const auto& entries = ServiceLocator::Instance()->Get<ISaveCorruptionReport>()->Entries();
  // Exactly one entry means the other models loaded without a report, and the assertion also
  // guards the index below.
  ASSERT_EQ(entries.size(), 1u) << log.Dump();
  EXPECT_EQ(entries[0].ModelType, "FightModel");
  const auto fights = ServiceLocator::Instance()->Get<IFightStorage>();
  EXPECT_EQ(fights->LostFightsStreak(), 0);
  EXPECT_LE(fights->NextMobPower(), 0) << "the new model's value, or the recalculation's 0";
  Quit(*h);
}

}  // namespace fights_in_game_test
