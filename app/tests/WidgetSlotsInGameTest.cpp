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
#include "startup/IViewProvider.h"
#include "ui/GameUI.h"
#include "ui/hud/UILiveOpsContainer.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"
#include "ui/widgetslots/WidgetSlotsController.h"

namespace {

bool HolderStands() {
  for (engine::GameObject* root : engine::SceneManager::GetPersistentScene().GetRootObjects())
    if (root->IsAlive() && root->name() == WidgetSlotsController::PendingHolderName) return true;
  return false;
}

// The booted game: the widget slots' holder stands from the services' start-up until the HUD comes up,
// and the shipped widget templates, loaded by their keys, stand in their slots' order on the HUD's panel.
class WidgetSlotsInGameTest : public BootedGameRuns {};

TEST_F(WidgetSlotsInGameTest, TheHolderStandsUntilTheHudAndTheShippedWidgetsStandInSlotOrder) {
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
  auto* container = hud->slotsPanelRight->gameObject().GetComponent<UILiveOpsContainer>();
  ASSERT_NE(container, nullptr);
  auto views = ServiceLocator::Instance()->Get<IViewProvider>();
  auto slots = ServiceLocator::Instance()->Get<IWidgetSlotsController>();
  ASSERT_TRUE(views && slots);
  // Placed in the opposite order of their slots' priorities.
  auto next = views->GetAsync<SlotWidgetView>(EHudWidget::NextDistrict);
  auto boss = views->GetAsync<SlotWidgetView>(EHudWidget::Boss);
  ASSERT_TRUE(h.RunUntil([&] { return next.IsCompleted() && boss.IsCompleted(); })) << log.Dump();
  ASSERT_TRUE(next.Result() && boss.Result()) << log.Dump();
  ASSERT_TRUE(slots->TryPlace("NextDistrict", &next.Result()->transform()));
  ASSERT_TRUE(slots->TryPlace("Boss", &boss.Result()->transform()));
  const engine::Transform& panel = *hud->slotsPanelRight;
  ASSERT_EQ(panel.childCount(), 2);
  EXPECT_EQ(&panel.GetChild(0), &boss.Result()->transform());
  EXPECT_EQ(&panel.GetChild(1), &next.Result()->transform());
  EXPECT_TRUE(boss.Result()->gameObject().activeInHierarchy());
  EXPECT_NE(boss.Result()->IconImage(), nullptr);
  Quit(h);
}

}  // namespace
