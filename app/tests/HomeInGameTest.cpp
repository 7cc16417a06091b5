#include <gtest/gtest.h>

#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/HomeController.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/ui/FurnitureWindowView.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "hud/GameUI.h"
#include "engine/ui/Graphic.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace home_in_game_test {

// Booted runs in which the player opens the home from the HUD and furnishes it.
class HomeInGameTest : public BootedGameRuns {
 protected:
  // The world point of `item` as the interior's camera shows it.
  static engine::Vector2 ScreenPointOfItem(const Furniture& item) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 at = camera ? camera->WorldToScreenPoint(item.transform().position()) : engine::Vector3{};
    return {at.x, at.y};
  }
};

TEST_F(HomeInGameTest, TheHomeButtonOpensRoomZeroWithItsTutorialAndATappedItemIsBoughtForRoubles) {
  engine::LogCapture log;
  std::int64_t roublesAfter = 0;
  {
    auto h = Boot(start);
    GameUI* hud = GameUI::inst();
    ASSERT_NE(hud, nullptr);
    auto home = std::dynamic_pointer_cast<HomeController>(Service<IHomeController>());
    ASSERT_NE(home, nullptr) << "the home controller is bound app-wide";
    Service<IEconomyStorage>()->SetCurrency({EItemType::RUB, 5000});
    ASSERT_TRUE(h->PumpRealTime([&] { return hud->homeButton->interactable(); }, 30)) << log.Dump();
    h->RunFor(1);
    Tap(*h, *hud->homeButton);
    ASSERT_TRUE(h->PumpRealTime([&] { return home->Visible(); }, 60)) << log.Dump();
    EXPECT_TRUE(home->IsReady());
    EXPECT_EQ(hud->state, EGameUIState::Home);
    HomeUIView& homeHud = *home->View()->HomeUI();
    auto* interior = dynamic_cast<InteriorManager*>(Game::inst->GetInteriorManager(EInteriorType::Home));
    ASSERT_NE(interior, nullptr);
    ASSERT_EQ(interior->room(), interior->rooms[0]) << "room 0 first";
    EXPECT_EQ(homeHud.drawersDict.size(), interior->rooms[0]->furnitureObjects.size()) << "a badge over every item";

    // The first visit's two-step tutorial, tapped through as the player does.
    ASSERT_TRUE(homeHud.tutorialGroup->activeSelf());
    EXPECT_EQ(homeHud.tutorialProgressText->text(), "1 / 2");
    Tap(*h, *homeHud.tutorialButton);
    EXPECT_EQ(homeHud.tutorialProgressText->text(), "2 / 2");
    Tap(*h, *homeHud.tutorialButton);
    h->RunFor(1);
    EXPECT_FALSE(homeHud.tutorialGroup->activeSelf());
    EXPECT_TRUE(homeHud.mainGroup->activeSelf());

    // A tap on the room's first item opens its window; its main button buys it for its step's roubles.
    Furniture& item = *interior->rooms[0]->furnitureObjects[0];
    ASSERT_EQ(item.Level(), 0);
    Tap(*h, ScreenPointOfItem(item));
    FurnitureWindowView& window = *home->View()->FurnitureWindow();
    ASSERT_TRUE(h->RunUntil([&] { return window.rootIsActive(); }, 60)) << log.Dump();
    EXPECT_EQ(window._furniture.get(), &item);
    const std::int64_t price = item.info->prices[0].Get(EItemType::RUB).amount;
    Tap(*h, *window.mainButton);
    h->RunFor(1);
    EXPECT_EQ(item.Level(), 1);
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, 5000 - price);
    EXPECT_FALSE(window.rootIsActive());
    roublesAfter = Economy::Get(EItemType::RUB).amount;

    // The level change plays first; the HUD takes taps again once it has ended.
    ASSERT_TRUE(h->RunUntil([&] { return homeHud.rootGroup->interactable; }, 300));
    Tap(*h, *homeHud.backButton);
    h->RunFrames(3);
    EXPECT_EQ(hud->state, EGameUIState::Vovurido) << "back returns to the board";
    EXPECT_FALSE(home->Visible());
    Quit(*h);
  }
  const engine::Json saved = ReadSave("HomeInteriorModel");
  EXPECT_EQ(saved["Rooms"][0]["FurnitureObjects"][0]["Level"], 1) << saved.dump();
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), roublesAfter);
}

}  // namespace home_in_game_test
