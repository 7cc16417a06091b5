/*
 * Works out by itself what each thrown turn should earn and holds the game to that exact amount.
 * Before a tap the test notes tile, roubles and laps and computes the expected income from the
 * tile data; after the hero stops it compares steps, position, roubles, laps and energy. At the
 * end it takes a snapshot of the board, checks that the save files changed, and boots again to
 * compare the snapshot.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/ETileType.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "core/EItemType.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/fs/File.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GameUI.h"
#include "player/IAuthorityController.h"
#include "ui/MButton.h"

namespace earning_turns_in_game_test {

// The whole game over the shipped data: every kiosk bought from the debug console, then turns thrown by
// taps on the roll button with forced odd sums (never a double, so no doubles bonus or jail). Each turn
// pays the level-1 fee of every acquired tile the hero passes or stops on, times the authority profit
// factor; the lap sells the kiosk's goods. A restart on the same data folder finds the same board.
class EarningTurnsInGameTest : public BootedGameRuns {
 protected:
  static std::int32_t Energy() { return ServiceLocator::Instance()->Get<IEnergyController>()->Energy(); }
  static std::int32_t Rub() { return Economy::Get(EItemType::RUB).amount; }
  static std::int32_t Laps() {
    return ServiceLocator::Instance()->Get<IPlayerStatsStorage>()->GetStat(EPlayerStatInt::TotalLaps);
  }

  // Must return void for the fatal assertion, which on failure leaves this function only, so the
  // caller goes on to its wait.
  static void TapRoll() {
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->rollButton);
    engine::InputScript(1).Click(engine::ui::RectTransformUtility::WorldToScreenPoint(
        nullptr, hud->rollButton->transform().position()));
  }

  // The roubles the acquired kiosks and businesses pay on the steps from `from` (excluded) to `from + sum`.
  static std::int32_t ExpectedFees(std::int32_t from, std::int32_t sum) {
    const auto buildings = ServiceLocator::Instance()->Get<IBuildingsDataProvider>();
    const float profit = ServiceLocator::Instance()->Get<IAuthorityController>()->GetProfitPercent();
    const auto& tiles = Game::inst->map->tiles;
    const auto n = static_cast<std::int32_t>(tiles.size());
    std::int32_t total = 0;
    // Starts at 1 because the tile the hero leaves pays nothing, and includes the last step, the
    // stop. The remainder carries the walk over home: from 17 with a sum of 9, the last index is
    // 26 modulo the tile count.
    for (std::int32_t step = 1; step <= sum; ++step) {
      const MapTile& tile = *tiles[static_cast<std::size_t>((from + step) % n)];
      if (tile.State() != ETileState::Acquired) continue;
      const StatContainerBase* fee = nullptr;
      if (tile.type() == ETileType::Trade)
        fee = buildings->GetKioskInfo(tile.tileID)->GetStat(EStatType::Fee);
      if (tile.type() == ETileType::Business)
        fee = buildings->GetBusinessInfo(tile.tileID)->GetStat(EStatType::Fee);
      // Tiles that are neither kiosk nor business leave fee null and add nothing.
      if (!fee) continue;
      const auto bag = std::get<CurrencyContainer>(*fee->GetValue(1));
      // The fraction is cut off for each tile, not on the total. With a fee of 15 and a factor of
      // 1.1, two tiles give 16 + 16 = 32, where cutting the sum would give 33.
      total += static_cast<std::int32_t>(static_cast<float>(bag.Get(EItemType::RUB).amount) * profit);
    }
    return total;
  }

  // A missing file becomes an empty string, so every model has an entry: the later lookup with
  // at() finds its key, and a file that first appears during the run counts as changed.
  static std::map<std::string, std::string> Saves(const std::string& folder) {
    std::map<std::string, std::string> saves;
    for (const char* model :
         {"DistrictCurrentTileDataModel", "EconomyModel", "PlayerStatsModel", "DistrictsModel"}) {
      const std::string path = folder + "/PlayerData/" + model + ".save";
      saves[model] = engine::fs::FileExists(path) ? engine::fs::ReadAllText(path) : std::string();
    }
    return saves;
  }

  // What a restart must bring back. The defaulted comparison takes in every field, including the
  // state of each tile in board order.
  struct BoardState {
    std::vector<ETileState> states;
    std::int32_t heroTile = -1, roubles = 0, energy = 0, laps = 0, goods = 0;
    friend bool operator==(const BoardState&, const BoardState&) = default;
  };
  // Needs a booted game with the hero standing on a tile, since it reads both directly.
  static BoardState State() {
    BoardState state;
    for (const MapTile* tile : Game::inst->map->tiles) state.states.push_back(tile->State());
    state.heroTile = Game::inst->hero->CurrentTile()->TileNumber;
    state.roubles = Rub();
    state.energy = Energy();
    state.laps = Laps();
    state.goods = Game::inst->map->GetGoodsCount("", false);
    return state;
  }
};

TEST_F(EarningTurnsInGameTest,
       RolledTurnsPayTheFeesOfTheBoughtTilesAndALapSellsGoodsAndARestartFindsTheSameBoard) {
  engine::LogCapture log;
  BoardState played;
  {
    auto h = Boot(start);
    ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->map);
    HeroBehaviour& hero = *Game::inst->hero;
    ASSERT_TRUE(hero.CurrentTile());
    ASSERT_EQ(hero.CurrentTile()->TileNumber, 0) << "a first start stands at home";
    // Taken after the boot, so whatever the start itself wrote is already in the baseline and does
    // not count as a change made by the turns.
    const auto savesBefore = Saves(data.Path());

    const auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    ASSERT_TRUE(log.ContainsPart("[MapCheats]: Buyed 10 kiosks."));
    ASSERT_TRUE(console->Execute("businesses_unlock_all").ok);
    // The first kiosk takes goods from the warehouse for the lap sale.
    auto* kiosk = dynamic_cast<MapTile_Kiosk*>(Game::inst->map->tiles[1]);
    ASSERT_TRUE(kiosk);
    const std::int32_t beforeGoods = Rub();
    // Goods are bought before the first turn's roubles are noted, so their price stays out of the
    // income checks.
    ASSERT_TRUE(kiosk->BuyGoods(4));
    const std::int32_t goodsPrice = beforeGoods - Rub();
    EXPECT_GT(goodsPrice, 0);

    // Home → T1_04 → T1_06 → T1_08 → past home (a lap) → T1_02: no chance, fight, jail or granny stop.
    const std::int32_t sums[] = {7, 5, 5, 9};
    // Read once for all turns: the check in the loop expects one energy less per throw, from
    // energyStart - 1 after the first to energyStart - 4 after the last.
    const std::int32_t energyStart = Energy();
    for (std::size_t turn = 0; turn < std::size(sums); ++turn) {
      SCOPED_TRACE(turn);
      ASSERT_TRUE(h->RunUntil([] { return !GameUI::inst()->IsRollLocked(); }, 5 * 60));
      ASSERT_EQ(hero.state, EHeroState::None);
      const std::int32_t from = hero.CurrentTile()->TileNumber;
      const std::int32_t roubles = Rub();
      const std::int32_t laps = Laps();
      // Computed before the tap, while the hero is still on the tile the walk starts from.
      std::int32_t expected = ExpectedFees(from, sums[turn]);
      // Positions run 0, 7, 12, 17, so only the last throw, reaching 26, goes beyond the last
      // tile.
      const bool passesHome = from + sums[turn] >= static_cast<std::int32_t>(Game::inst->map->tiles.size());
      if (passesHome) {
        // Two goods at the first Sales step, at the sell price, times the profit factor.
        const float profit = ServiceLocator::Instance()->Get<IAuthorityController>()->GetProfitPercent();
        // The sale is scaled as one amount, 2 * 30 = 60 times the factor, and cut to whole roubles
        // once.
        expected += static_cast<std::int32_t>(static_cast<float>(2 * 30) * profit);
      }
      std::int32_t steps = 0;
      HeroBehaviour::OnHeroStartedMoving.Subscribe(this, [&](std::int32_t count) { steps = count; });
      Game::inst->SetForcedDiceValue(sums[turn]);
      TapRoll();
      // None is also the state before the move, so the wait needs steps above 0 to know that the
      // hero has set off.
      ASSERT_TRUE(h->RunUntil([&] { return steps > 0 && hero.state == EHeroState::None; }, 30 * 60))
          << log.Dump();
      HeroBehaviour::OnHeroStartedMoving.UnsubscribeAll(this);
      EXPECT_EQ(steps, sums[turn]);
      EXPECT_EQ(hero.CurrentTile()->TileNumber,
                (from + sums[turn]) % static_cast<std::int32_t>(Game::inst->map->tiles.size()));
      // An exact match, so a payment from any other source during the turn would fail here too.
      EXPECT_EQ(Rub() - roubles, expected);
      EXPECT_EQ(Laps(), laps + (passesHome ? 1 : 0));
      EXPECT_EQ(Energy(), energyStart - static_cast<std::int32_t>(turn) - 1);
    }
    EXPECT_EQ(Laps(), 1);
    // Four goods were bought and the one lap sold two.
    EXPECT_EQ(kiosk->GoodsCount(), 2);
    EXPECT_TRUE(log.ContainsPart("[TileIncome] T1_01 pays +"));
    // Captured before Quit, while the board and the services can still be read.
    played = State();
    Quit(*h);

    const auto savesAfter = Saves(data.Path());
    for (const auto& [model, text] : savesAfter) {
      SCOPED_TRACE(model);
      EXPECT_FALSE(text.empty()) << "saved";
      // Compared with the text from before the purchases and turns, so a file merely left over
      // from the boot does not pass.
      EXPECT_NE(text, savesBefore.at(model)) << "the turns changed it";
    }
  }
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->hero && Game::inst->hero->CurrentTile());
  // Compares tile states, position, roubles, energy, laps and goods in one go, with nothing played
  // in this second run.
  EXPECT_EQ(State(), played);
  Quit(*h);
}

}  // namespace earning_turns_in_game_test
