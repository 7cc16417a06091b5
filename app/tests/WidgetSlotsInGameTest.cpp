#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "features/offers/piggybank/ui/IPiggyBankWidgetController.h"
#include "features/offers/piggybank/ui/PiggyBankHudUiView.h"
#include "ui/IViewProvider.h"
#include "hud/GameUI.h"
#include "hud/UILiveOpsContainer.h"
#include "ui/screens/MenuScreen.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "ui/widgetslots/WidgetSlotsController.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace widget_slots_in_game_test {

bool HolderStands() {
  for (engine::GameObject* root : engine::SceneManager::GetPersistentScene().GetRootObjects())
    if (root->IsAlive() && root->name() == WidgetSlotsController::PendingHolderName) return true;
  return false;
}

// The booted game: the widget slots' holder stands from the services' start-up until the HUD comes up,
// once the district is done its widget stands on the HUD's panel in slot order with the boss widget, and
// the menu layer stands with its closed menu.
class WidgetSlotsInGameTest : public BootedGameRuns {};

TEST_F(WidgetSlotsInGameTest, TheHolderStandsUntilTheHudAndTheDoneDistrictsWidgetStandsInSlotOrder) {
  engine::LogCapture log;
  Game::Testing::Reset();
  testing_support::Harness h;
  h.clock().SetUtcNow(start);
  app::InstallHeadlessGame(h.player());
  h.Boot();
  ASSERT_TRUE(h.RunUntil([] { return HolderStands(); })) << log.Dump();
  EXPECT_EQ(GameUI::inst(), nullptr);
  ASSERT_TRUE(h.RunUntil([] { return Game::GameIsReady(); })) << log.Dump();
  h.RunFrames(2);
  EXPECT_FALSE(HolderStands());

  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->slotsPanelRight && hud->slotsPanelLeft);
  // The menu layer holds its menu screen, closed.
  auto* menu = engine::Object::FindObjectOfType<MenuScreen>(true);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->transform().parent()->gameObject().name(), "MenuUI");
  EXPECT_FALSE(menu->rootIsActive());
  ASSERT_NE(hud->slotsPanelRight->gameObject().GetComponent<UILiveOpsContainer>(), nullptr);
  const auto panel = [hud]() -> const engine::Transform& { return *hud->slotsPanelRight; };
  auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  auto slots = ServiceLocator::Instance()->Get<IWidgetSlotsController>();
  auto districts = ServiceLocator::Instance()->Get<IDistrictsStorage>();
  ASSERT_TRUE(views && slots && districts);
  // The piggy bank's widget stands in the panel from the start, last in slot order.
  const auto piggy = ServiceLocator::Instance()->Get<IPiggyBankWidgetController>();
  ASSERT_TRUE(piggy);
  ASSERT_TRUE(h.RunUntil([&] { return piggy->ActiveView() != nullptr; })) << log.Dump();
  // The premium pack's widget stands in its slot before it, hidden while the pack is not offered. A fresh
  // district is not done: no next-district widget.
  EXPECT_FALSE(hud->nextDistrictActiveView);
  ASSERT_EQ(panel().childCount(), 2);
  EXPECT_EQ(panel().GetChild(0).gameObject().name(), "SlotWidgetView_PremiumPack(Clone)");
  EXPECT_FALSE(panel().GetChild(0).gameObject().activeSelf());

  // Once it is done, the HUD places the next-district widget; the boss widget is placed after it.
  districts->SetReadyEnterNewDistinct(true);
  hud->DrawArea();
  ASSERT_TRUE(h.RunUntil([&] { return bool(hud->nextDistrictActiveView); })) << log.Dump();
  auto boss = views->GetAsync<SlotWidgetView>(EHudWidget::Boss);
  ASSERT_TRUE(h.RunUntil([&] { return boss.IsCompleted(); })) << log.Dump();
  ASSERT_TRUE(boss.Result()) << log.Dump();
  ASSERT_TRUE(slots->TryPlace("Boss", &boss.Result()->transform()));
  ASSERT_EQ(panel().childCount(), 4);
  EXPECT_EQ(&panel().GetChild(0), &boss.Result()->transform());
  EXPECT_EQ(&panel().GetChild(1), &hud->nextDistrictActiveView->transform());
  EXPECT_EQ(panel().GetChild(2).gameObject().name(), "SlotWidgetView_PremiumPack(Clone)");
  EXPECT_EQ(&panel().GetChild(3), &piggy->ActiveView()->transform());
  EXPECT_TRUE(hud->nextDistrictActiveView->gameObject().activeInHierarchy());
  EXPECT_NE(hud->nextDistrictActiveView->IconImage(), nullptr);

  districts->SetReadyEnterNewDistinct(false);
  hud->DrawArea();
  EXPECT_FALSE(hud->nextDistrictActiveView->gameObject().activeSelf());
  Quit(h);
}

}  // namespace widget_slots_in_game_test
