#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/HomeRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/windows/WarehouseWindow.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/FurnitureInfo.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"
#include "features/homeinterior/ui/FurnitureWindowView.h"
#include "features/homeinterior/ui/HomeUIView.h"
#include "features/homeinterior/ui/HomeView.h"
#include "hud/GameUI.h"
#include "hud/TilePanelDrawer.h"
#include "ui/EGameUIState.h"
#include "ui/drawers/MDrawer.h"
#include "worldmap/camera/MCamera.h"

namespace home_furniture_buy_in_game_test {

// Booted runs in which the player buys a piece of furniture in the home by tapping it and its window's
// main button.
class HomeFurnitureBuyInGameTest : public HomeRuns {
 protected:
  static InteriorManager* Interior() {
    return dynamic_cast<InteriorManager*>(Game::inst->GetInteriorManager(EInteriorType::Home));
  }
  // The point where the interior's camera shows `item`.
  static engine::Vector2 ScreenPointOfItem(const Furniture& item) {
    InteriorManager* interior = Interior();
    const auto* rig = interior ? dynamic_cast<MCamera*>(interior->_interiorCamera.get()) : nullptr;
    const engine::Camera* camera = rig ? rig->ViewCamera() : nullptr;
    const engine::Vector3 at = camera ? camera->WorldToScreenPoint(item.transform().position()) : engine::Vector3{};
    return {at.x, at.y};
  }
  // A tap on the item, one on its window's main button, and the wait until the level change has played.
  static void BuyByTap(testing_support::Harness& h, Furniture& item, const engine::LogCapture& log) {
    Tap(h, ScreenPointOfItem(item));
    FurnitureWindowView& window = *Home()->View()->FurnitureWindow();
    ASSERT_TRUE(h.RunUntil([&] { return window.rootIsActive(); }, 60)) << item.furnitureID << "\n" << log.Dump();
    ASSERT_EQ(window._furniture.get(), &item);
    Tap(h, *window.mainButton);
    HomeUIView& homeHud = *Home()->View()->HomeUI();
    ASSERT_TRUE(h.RunUntil([&] { return homeHud.rootGroup->interactable; }, 300));
  }
  static std::int32_t Rub() { return Economy::Get(EItemType::RUB).amount; }
};

// A save from a build whose home held one room of one bought item: the launch gives it the entries of the
// home the game has now, each new item unbought and the bought one kept, so the player buys an item the
// old home lacked for its price and the level is saved.
class HomeFromAnOlderBuildInGameTest : public HomeFurnitureBuyInGameTest {
 protected:
  HomeFromAnOlderBuildInGameTest() {
    WriteLegacySave(
        R"({"homeInteriorData": "{\"home_furniture\": [{\"room_0\": [{\"level\": 1}], \"room_0_isUnlocked\": true}]}"})");
  }
};

TEST_F(HomeFromAnOlderBuildInGameTest, GainsTheEntriesOfTheHomesNewRoomsAndItemsAndSellsANewItem) {
  engine::LogCapture log;
  std::int32_t roomCount = 0;
  {
    auto h = Boot(start);
    InteriorManager* interior = Interior();
    ASSERT_TRUE(interior && interior->rooms.size() > 1 && interior->rooms[0]->furnitureObjects.size() > 1);
    roomCount = static_cast<std::int32_t>(interior->rooms.size());
    const auto home = Service<IHomeInteriorStorage>();
    ASSERT_EQ(home->RoomCount(), roomCount) << log.Dump();
    for (std::int32_t room = 0; room < roomCount; ++room)
      EXPECT_EQ(home->FurnitureCount(room),
                static_cast<std::int32_t>(interior->rooms[static_cast<std::size_t>(room)]->furnitureObjects.size()))
          << "room " << room;
    EXPECT_EQ(home->GetFurnitureLevel(0, 0), 1) << "the old build's bought item keeps its level";

    Furniture& item = *interior->rooms[0]->furnitureObjects[1];
    ASSERT_EQ(item.Level(), 0) << "an item the old home lacked starts unbought";
    Service<IEconomyStorage>()->SetCurrency({EItemType::RUB, 5000});
    OpenHome(*h, log);
    ASSERT_FALSE(HasFailure());
    const std::int32_t price = item.info->prices[0].Get(EItemType::RUB).amount;
    BuyByTap(*h, item, log);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(item.Level(), 1);
    EXPECT_EQ(Rub(), 5000 - price) << "the step is paid once";
    Quit(*h);
  }
  const engine::Json saved = ReadSave("HomeInteriorModel");
  ASSERT_EQ(saved["Rooms"].size(), static_cast<std::size_t>(roomCount)) << saved.dump();
  EXPECT_EQ(saved["Rooms"][0]["FurnitureObjects"][1]["Level"], 1) << saved.dump();
}

// A furniture buy redraws the board's open warehouse window, whose prices a goods-price bonus changes: its
// rows are made again at the buy, and not before it.
TEST_F(HomeFurnitureBuyInGameTest, AFurnitureBuyRedrawsTheBoardsOpenWarehouseWindow) {
  engine::LogCapture log;
  auto h = Boot(start);
  StopAchievementTrackers();
  const auto console = Service<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("kiosks_unlock_all").ok);
  h->RunFor(1);
  Service<IEconomyStorage>()->SetCurrency({EItemType::RUB, 50000});

  // The player walks to the warehouse, visits the home from the HUD and comes back to the warehouse's tile
  // panel, which opens the warehouse's window.
  HeroBehaviour& hero = *Game::inst->hero;
  GameUI& hud = *GameUI::inst();
  ASSERT_TRUE(console->Execute("map_goto S1_01").ok);
  ASSERT_TRUE(h->RunUntil([&] { return hero.CurrentTile()->tileID == "S1_01" && hero.state == EHeroState::None; },
                          30 * 60));
  HomeUIView& homeHud = OpenHome(*h, log);
  ASSERT_FALSE(HasFailure());
  Tap(*h, *homeHud.backButton);
  ASSERT_TRUE(h->RunUntil([&] { return hud.state == EGameUIState::Vovurido && hud.tilePanelDrawer->IsShown(); },
                          5 * 60))
      << log.Dump();
  h->RunFor(0.5);
  Tap(*h, *hud.tilePanelDrawer->Button());
  auto& warehouse = static_cast<WarehouseWindow&>(*hud.warehouseWindow);
  ASSERT_TRUE(h->RunUntil([&] { return warehouse.rootIsActive(); }, 60)) << log.Dump();
  ASSERT_FALSE(warehouse.drawersDict.empty()) << "the owned kiosks of its goods have rows";

  // The home opens over the board as its button does, the warehouse window still open under it.
  hud.DrawHome(true);
  ASSERT_TRUE(h->PumpRealTime([&] { return Home()->Visible(); }, 10)) << log.Dump();
  h->RunFor(1);
  ASSERT_TRUE(warehouse.rootIsActive());
  const engine::Ref<MDrawer> row = warehouse.drawersDict.front().second;
  h->RunFor(2);
  ASSERT_TRUE(row) << "nothing but the buy redraws the window";

  // The item's window opens as a tap on the item opens it (the warehouse window over the interior takes the
  // taps on the room itself); the player taps its main button.
  Furniture& item = *Interior()->rooms[0]->furnitureObjects[0];
  const std::int32_t level = item.Level();
  Home()->OpenFurniture({engine::Ref<Furniture>(&item)});
  FurnitureWindowView& window = *Home()->View()->FurnitureWindow();
  ASSERT_TRUE(h->RunUntil([&] { return window.rootIsActive(); }, 60)) << log.Dump();
  h->RunFor(0.5);
  ASSERT_TRUE(row) << "opening the item's window does not redraw the warehouse";
  Tap(*h, *window.mainButton);
  ASSERT_EQ(item.Level(), level + 1) << log.Dump();
  EXPECT_FALSE(row) << "the buy made the window's rows again";
  EXPECT_TRUE(warehouse.rootIsActive());
  EXPECT_FALSE(warehouse.drawersDict.empty());
  Quit(*h);
}

}  // namespace home_furniture_buy_in_game_test
