#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BoardFightsByPlay.h"
#include "app/tests/BootedGameRuns.h"
#include "app/tests/BoardFightSteps.h"
#include "board/IHeroStorage.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/FightEndSubview.h"
#include "economy/presentation/FightEndWindowView.h"
#include "economy/presentation/FightPopup.h"
#include "economy/presentation/ItemFlexView.h"
#include "engine/ui/Text.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/IFightEndController.h"
#include "player/IAuthorityController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemAmountView.h"

namespace fight_entry_in_game_test {

// The whole game, booted headless on the shipped data: the hero walks onto a fight tile, the board takes it
// into the fight and the fight is played to its end.
class FightEntryInGameTest : public BootedGameRuns {
 protected:
  ~FightEntryInGameTest() override { FightCheats::infiniteHPAllies = false; }


  // The goods in stock on the board's kiosks.
  static std::int32_t BoardGoods() {
    std::int32_t total = 0;
    for (const MapTile_Kiosk* kiosk : Game::inst->map->GetTiles<MapTile_Kiosk>(ETileType::Trade))
      total += kiosk->GoodsCount();
    return total;
  }


  // The result popup while it is open; none before.
  static FightPopup* OpenResultPopup() {
    FightPopup* popup = nullptr;
    const auto views = ServiceLocator::Instance()->Get<IViewProvider>();
    if (!views || !views->TryGet(popup) || !popup->gameObject().activeInHierarchy()) return nullptr;
    return popup;
  }
  // The result popup once it shows with its continue button; none before.
  static FightPopup* ShownResultPopup() {
    FightPopup* popup = OpenResultPopup();
    return popup && popup->IsCloseEndButtonActiveAndEnabled() ? popup : nullptr;
  }

  // The popup's reward lines as the scene draws them: each tile's title and amount.
  static std::vector<std::string> RewardLines(const FightPopup& popup) {
    std::vector<std::string> lines;
    for (const auto& view : popup.ActiveViews()) {
      const auto* subview = dynamic_cast<const FightEndSubview*>(view.get());
      if (!subview || !subview->fightEndWindowView || !subview->fightEndWindowView->complexItemView) continue;
      for (const auto& tile : subview->fightEndWindowView->complexItemView->ItemTransforms())
        if (const auto* flex = tile->gameObject().GetComponent<ItemFlexView>())
          lines.push_back(flex->_itemRootView->_title->text() + " " + flex->_amountView->_amountRange->text());
    }
    return lines;
  }

};

TEST_F(FightEntryInGameTest, AFightTileTakesTheBoardIntoTheFightAndTheWonFightIsSaved) {
  // The hero's side cannot lose.
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  bool ended = false;
  std::int32_t rubAtEnd = 0;
  std::int32_t goodsAtEnd = 0, goodsPaid = 0;
  std::int32_t authorityBefore = 0, authorityGained = 0;
  std::int64_t rubAtPopup = 0;
  std::vector<std::string> popupLines;
  {
    auto h = Boot(start);
    auto* locator = ServiceLocator::Instance();
    // The hero the player picked, whose skin the hero's card fights in.
    locator->Get<IHeroStorage>()->SetHeroCharacter(0);
    // The choice opens the consent on the board, whose popup takes the taps until it is answered.
    ASSERT_TRUE(board_fights_by_play::AgreeToConsent(*h)) << log.Dump();
    const auto console = locator->Get<engine::console::DebugConsole>();
    const auto authority = locator->Get<IAuthorityController>();
    ASSERT_NE(authority, nullptr);
    authorityBefore = authority->Authority();
    // Owned kiosks make the won attack's trophy worth something.
    ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
    // A kiosk's tile window gives it its first upgrade steps as it first shows it; these kiosks were bought
    // without one, and a kiosk without a sales step earns nothing towards the trophy's money.
    for (MapTile_Kiosk* kiosk : Game::inst->map->GetTiles<MapTile_Kiosk>(ETileType::Trade))
      if (kiosk->UpgradableStatValues().empty()) kiosk->SetUpgradableStatValue(EStatType::Sales, 1);
    board_fight_steps::FightScreen fight;
    ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, fight)) << log.Dump();
    EXPECT_TRUE(Game::inst->IsFightRunning());
    EXPECT_EQ(Game::inst->currentFightData.mobData.type, EFightType::Attack);
    FightManager& manager = *FightManager::inst;
    manager.OnFightEnding.Subscribe([&](const FightData&, const Analytics::Data::FightDetails&) { ended = true; });
    // A fresh game has no saved squad: the player taps the hero's card in the fight screen's strip, then start.
    ASSERT_TRUE(TapControlOnceUncovered(*h, *fight.heroCard)) << log.Dump();
    h->RunFrames(2);
    ASSERT_TRUE(fight.startButton->interactable) << "the hero's card is picked";
    ASSERT_TRUE(TapControlOnceUncovered(*h, *fight.startButton)) << log.Dump();
    ASSERT_TRUE(h->RunUntil([&ended] { return ended; }, 60 * 180)) << log.Dump();
    EXPECT_EQ(manager.fightData.result, EFightResult::Victory);

    const auto endController = locator->Get<IFightEndController>();
    ASSERT_TRUE(endController);
    goodsAtEnd = BoardGoods();
    // The result popup opens before the trophy is paid; once its story has ended it lists the trophy's money
    // and goods and the fight's authority, then closes by itself.
    ASSERT_TRUE(h->RunUntil([] { return OpenResultPopup() != nullptr; }, 60 * 30)) << log.Dump();
    rubAtPopup = Economy::Get(EItemType::RUB).amount;
    FightPopup* popup = nullptr;
    ASSERT_TRUE(h->RunUntil([&popup] { return (popup = ShownResultPopup()) != nullptr; }, 60 * 30)) << log.Dump();
    popupLines = RewardLines(*popup);
    authorityGained = authority->Authority() - authorityBefore;
    EXPECT_TRUE(Game::gameMode == GameMode::Vovurido) << "the board is back under the popup";
    h->RunFor(2.5);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "still open before its three seconds";
    h->RunFor(1);
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "closed after three seconds";
    EXPECT_FALSE(endController->IsResultShowing());
    ASSERT_TRUE(h->RunUntil([] { return Game::gameMode == GameMode::Vovurido && !Game::inst->IsFightRunning(); },
                            60 * 30))
        << log.Dump();
    // The trophy is paid two seconds after the board is back.
    h->RunFor(3);
    goodsPaid = BoardGoods() - goodsAtEnd;
    rubAtEnd = Economy::Get(EItemType::RUB).amount;
    Quit(*h);
  }

  EXPECT_FALSE(log.ContainsPart("SHOULD NEVER HAPPEN")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("The way into the fight failed")) << log.Dump();

  const engine::Json dromaks = ReadSave("DromaksModel");
  const engine::Json& hero = dromaks["DromakCards"].at(0);
  EXPECT_EQ(hero["ID"], -1);
  EXPECT_TRUE(hero["experience"].get<int>() > 0 || hero["level"].get<int>() > 1) << engine::json::Write(hero);
  const engine::Json economy = ReadSave("EconomyModel");
  EXPECT_EQ(SavedAmount(economy, EItemType::RUB), rubAtEnd) << engine::json::Write(economy);

  const engine::Json battles = ReadSave("DistrictsBattleModel");
  const engine::Json& attack = battles["DistrictsData"]["0"]["BattlesData"]["Attack"];
  EXPECT_EQ(attack["winCount"], 1) << engine::json::Write(battles);
  EXPECT_EQ(attack["loseCount"], 0) << engine::json::Write(battles);
  EXPECT_GT(goodsPaid, 0) << "the won attack's trophy brings goods to the owned kiosks";
  EXPECT_GT(authorityGained, 0) << "a won fight raises the authority";
  // Money, authority and goods, each with the amount the fight brought.
  ASSERT_EQ(popupLines.size(), 3u) << ::testing::PrintToString(popupLines);
  EXPECT_EQ(popupLines[0], "Roubles x" + std::to_string(rubAtEnd - rubAtPopup));
  EXPECT_GT(rubAtEnd, rubAtPopup) << "the trophy's money is paid with it";
  EXPECT_EQ(popupLines[1], "Authority x" + std::to_string(authorityGained));
  EXPECT_EQ(popupLines[2].substr(popupLines[2].rfind(" x")), " x" + std::to_string(goodsPaid)) << popupLines[2];
}

}  // namespace fight_entry_in_game_test
