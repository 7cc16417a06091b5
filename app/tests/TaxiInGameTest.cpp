#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapTile.h"
#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "features/taxi/ITaxiUiController.h"
#include "features/taxi/ui/TaxiUiChooseMapTilePopupView.h"
#include "goals/quests/QuestScreenView.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

namespace taxi_in_game_test {

// The whole game, booted headless on the shipped data, its first district a quarter through its main line
// (two later quests finished in a legacy save) with the first quest, a kiosk to get, still to do.
class TaxiInGameTest : public BootedGameRuns {
 protected:
  TaxiInGameTest() {
    WriteLegacySave(R"({"mapsSaveData": {"0": {"completeQuestData": ["Q_0_03", "Q_0_04"]}}})");
  }

  template <class T>
  static T* OpenView() {
    T* view = nullptr;
    const auto views = Service<IViewProvider>();
    if (!views || !views->TryGet(view) || !view->gameObject().activeInHierarchy()) return nullptr;
    return view;
  }
  static QuestScreenView* QuestWindow() {
    QuestScreenView* view = nullptr;
    const auto views = Service<IViewProvider>();
    if (!views || !views->TryGet(view) || !view->rootIsActive()) return nullptr;
    return view;
  }
  static int Energy() { return Economy::Get(EItemType::Energy).amount; }
  engine::Json SavedTaxi() const {
    return ReadSave("TaxiModel");
  }
  // Kept from the first run, for the saves read after it.
  static void Tap(engine::ui::Button& button) {
    engine::ui::PointerEventData tap;
    button.OnPointerClick(tap);
  }
};

// The quest window offers the ride at its energy price; the popup lists the kiosks still to get with the
// district's rides; a pick spends the energy and a ride, takes the hero there and opens the tile.
TEST_F(TaxiInGameTest, TheQuestWindowsTaxiTakesTheHeroToAKioskForEnergyAndARide) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFor(1.0);
  Service<IEconomyStorage>()->SetCurrency({EItemType::Energy, 40});
  ASSERT_FALSE(GameUI::inst()->questDrawers.empty());
  QuestDrawerView* entry = GameUI::inst()->questDrawers[0].get();
  ASSERT_EQ(entry->QuestId(), "Q_0_01");
  entry->_button->Click();
  QuestScreenView* window = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (window = QuestWindow()) != nullptr; }, 60 * 10)) << log.Dump();
  h->RunFrames(5);
  ASSERT_TRUE(window->_taxiButton->gameObject().activeSelf()) << log.Dump();
  EXPECT_EQ(window->_taxiPriceText->text(), "5");
  EXPECT_TRUE(window->_taxiTooltip->activeSelf()) << "the tip plays while it was never marked shown";

  window->_taxiButton->Click();
  TaxiUiChooseMapTilePopupView* popup = nullptr;
  ASSERT_TRUE(h->RunUntil([&] { return (popup = OpenView<TaxiUiChooseMapTilePopupView>()) != nullptr; }, 60 * 10))
      << log.Dump();
  EXPECT_EQ(QuestWindow(), nullptr) << "the quest window closed for the popup";
  EXPECT_EQ(popup->ridesText->text(), "3/3");
  ASSERT_FALSE(popup->Tiles().empty());
  const std::string target = popup->Tiles().front();
  EXPECT_EQ(target.rfind("T1_", 0), 0u) << "a kiosk: " << target;
  const std::string heroBefore = Game::inst->hero->CurrentTile()->tileID;
  EXPECT_NE(target, heroBefore);

  Tap(*popup->RowButton(0));
  h->RunFrames(3);
  EXPECT_EQ(Energy(), 35);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Game::inst->hero->CurrentTile()->tileID, target);
  EXPECT_TRUE(Game::inst->hero->CurrentTile()->IsPlayerOnTileNow) << "the hero stopped there: its tile shows";
  Quit(*h);
  const engine::Json saved = SavedTaxi();
  EXPECT_EQ(saved["Districts"]["0"]["RidesLeft"], 2) << engine::json::Write(saved);
  EXPECT_EQ(saved["Districts"]["0"]["TipShowed"], true);
}

// Three rides spend the district's rides; a launch two and a half hours later has two back, one five hours
// later all three.
TEST_F(TaxiInGameTest, RidesComeBackWithTimeAcrossLaunches) {
  {
    auto h = Boot(start);
    h->RunFor(1.0);
    Service<IEconomyStorage>()->SetCurrency({EItemType::Energy, 40});
    const auto taxi = Service<ITaxiUiController>();
    ASSERT_TRUE(taxi);
    for (const char* tile : {"T1_02", "T1_05", "T1_09"}) {
      Service<IBoardHud>()->CloseAllWindows(false);
      Game::inst->hero->state = EHeroState::None;
      ASSERT_TRUE(taxi->TryRide(tile)) << tile;
      h->RunFrames(2);
    }
    EXPECT_EQ(taxi->RidesLeft(), 0);
    Quit(*h);
  }
  for (const auto& [minutes, rides] : {std::pair{150, 2}, std::pair{300, 3}}) {
    SCOPED_TRACE(minutes);
    auto h = Boot(start.AddMinutes(minutes));
    h->RunFor(1.0);
    Quit(*h);
    EXPECT_EQ(SavedTaxi()["Districts"]["0"]["RidesLeft"], rides);
  }
}

}  // namespace taxi_in_game_test
