#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "app/tests/BootedGameRuns.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/IFightEndController.h"
#include "playerdata/IEncryption.h"

namespace fight_entry_in_game_test {

// The whole game, booted headless on the shipped data: the hero walks onto a fight tile, the board takes it
// into the fight and the fight is played to its end.
class FightEntryInGameTest : public BootedGameRuns {
 protected:
  ~FightEntryInGameTest() override { FightCheats::infiniteHPAllies = false; }

  engine::Json Saved(const std::string& model) const {
    return engine::json::Parse(cipher->Decrypt(engine::fs::ReadAllText(SaveFile(model))));
  }

  // The goods in stock on the board's kiosks.
  static std::int32_t BoardGoods() {
    std::int32_t total = 0;
    for (const MapTile_Kiosk* kiosk : Game::inst->map->GetTiles<MapTile_Kiosk>(ETileType::Trade))
      total += kiosk->GoodsCount();
    return total;
  }

  // The amount of the saved currency entry of `type`, found anywhere in the save; -1 without one.
  static std::int64_t SavedAmount(const engine::Json& node, EItemType type) {
    if (node.is_object()) {
      const auto kind = node.find("type");
      const auto amount = node.find("amount");
      if (kind != node.end() && amount != node.end() &&
          ((kind->is_string() && kind->get<std::string>() == engine::Enum::ToString(type)) ||
           (kind->is_number() && kind->get<int>() == static_cast<int>(type))))
        return amount->get<std::int64_t>();
    }
    if (node.is_object() || node.is_array())
      for (const auto& child : node)
        if (const std::int64_t found = SavedAmount(child, type); found >= 0) return found;
    return -1;
  }

  std::shared_ptr<IEncryption> cipher;
};

TEST_F(FightEntryInGameTest, AFightTileTakesTheBoardIntoTheFightAndTheWonFightIsSaved) {
  // The hero's side cannot lose.
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  bool ended = false;
  bool endedByLeastForm = false;
  std::int32_t rubAtEnd = 0;
  std::int32_t goodsAtEnd = 0, goodsPaid = 0;
  {
    auto h = Boot(start);
    auto* locator = ServiceLocator::Instance();
    cipher = locator->Get<IEncryption>();
    // The hero the player picked, whose skin the hero's card fights in.
    locator->Get<IHeroStorage>()->SetHeroCharacter(0);
    const auto console = locator->Get<engine::console::DebugConsole>();
    // Owned kiosks make the won attack's trophy worth something.
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    ASSERT_TRUE(console->Execute("map_goto F1_01").ok);
    ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Fight && FightManager::inst; }, 60 * 120))
        << log.Dump();
    EXPECT_TRUE(Game::inst->IsFightRunning());
    EXPECT_EQ(Game::inst->currentFightData.mobData.type, EFightType::Attack);
    FightManager& manager = *FightManager::inst;
    manager.OnFightEnding.Subscribe([&](const FightData&, const Analytics::Data::FightDetails&) { ended = true; });
    ASSERT_TRUE(h->RunUntil([&ended] { return ended; }, 60 * 180)) << log.Dump();
    EXPECT_EQ(manager.fightData.result, EFightResult::Victory);

    // Until the fight end controller exists, its stand-in only logs the end and the board stays in the fight.
    const auto endController = locator->Get<IFightEndController>();
    if (endController) {
      const IFightEndController& controller = *endController;
      endedByLeastForm = std::string(typeid(controller).name()).find("FightEndLeastForm") != std::string::npos;
    }
    goodsAtEnd = BoardGoods();
    if (!endedByLeastForm) {
      ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); },
                              60 * 30))
          << log.Dump();
      // The trophy is paid two seconds after the board is back.
      h->RunFor(3);
      goodsPaid = BoardGoods() - goodsAtEnd;
    }
    rubAtEnd = Economy::Get(EItemType::RUB).amount;
    Quit(*h);
  }

  EXPECT_FALSE(log.ContainsPart("SHOULD NEVER HAPPEN")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("The way into the fight failed")) << log.Dump();

  const engine::Json dromaks = Saved("DromaksModel");
  const engine::Json& hero = dromaks["DromakCards"].at(0);
  EXPECT_EQ(hero["ID"], -1);
  EXPECT_TRUE(hero["experience"].get<int>() > 0 || hero["level"].get<int>() > 1) << engine::json::Write(hero);
  const engine::Json economy = Saved("EconomyModel");
  EXPECT_EQ(SavedAmount(economy, EItemType::RUB), rubAtEnd) << engine::json::Write(economy);

  if (endedByLeastForm) GTEST_SKIP() << "the fight end controller does not take the board back yet";
  const engine::Json battles = Saved("DistrictsBattleModel");
  const engine::Json& attack = battles["DistrictsData"]["0"]["BattlesData"]["Attack"];
  EXPECT_EQ(attack["winCount"], 1) << engine::json::Write(battles);
  EXPECT_EQ(attack["loseCount"], 0) << engine::json::Write(battles);
  EXPECT_GT(goodsPaid, 0) << "the won attack's trophy brings goods to the owned kiosks";
}

}  // namespace fight_entry_in_game_test
