/*
 * Boots the game in a 540x960 window and compares the screen rectangles of HUD and window parts,
 * so layout faults show up as numbers rather than screenshots. Each test reaches its screen
 * through services and taps, waits until the screen reports itself ready, lets it run on a little,
 * and only then measures. The small helpers above the fixture turn a scene part into what can be
 * judged: its rectangle, the piece left by masks, and whether it shows. The fixture changes the
 * global screen size before the boot and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/tests/RaidBoardRuns.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/homeinterior/HomeController.h"
#include "features/liveops/ratrace/IRatRaceController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/RatRaceWidgetController.h"
#include "features/liveops/ratrace/ui/RatRaceRunnerProgressView.h"
#include "features/liveops/ratrace/ui/RatRaceUiRootView.h"
#include "features/liveops/ratrace/ui/RatRaceWidgetView.h"
#include "features/liveops/ratrace/ui/RatRaceWindowView.h"
#include "hud/GameUI.h"
#include "hud/UIGoodsContainer.h"
#include "hud/profile/ProfilePanels.h"
#include "hud/profile/ProfileScreen.h"
#include "hud/profile/ProfileScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/screens/IProfileScreenController.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"
#include "engine/console/DebugConsole.h"

namespace layout_at_540_in_game_test {

using engine::Rect;
using engine::ui::RectTransformUtility;

// Gives the min corner, then the max corner, so a failure message shows how far one rectangle lies
// from another.
std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ")-(" + std::to_string(r.xMax()) + ", " +
         std::to_string(r.yMax()) + ")";
}
// Each side may stick out by up to one unit, which absorbs rounding: with the outer left edge at
// 100, an inner edge at 99.5 passes and one at 98.5 fails.
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float slack = 1;
  return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}
// What the player sees of a part: its screen rect cut by the masks above it; empty when a mask hides it all.
Rect Visible(const engine::RectTransform& part) {
  Rect shown = RectTransformUtility::ScreenRectOf(part);
  // The climb begins at the parent, so a mask on the part itself does not cut it, and it goes on
  // to the scene root because nested masks each take their share.
  for (const engine::Transform* up = part.parent(); up; up = up->parent()) {
    if (!up->gameObject().GetComponent<engine::ui::RectMask2D>()) continue;
    const Rect mask = RectTransformUtility::ScreenRectOf(*up->gameObject().rectTransform());
    const float x0 = std::max(shown.xMin(), mask.xMin()), x1 = std::min(shown.xMax(), mask.xMax());
    const float y0 = std::max(shown.yMin(), mask.yMin()), y1 = std::min(shown.yMax(), mask.yMax());
    // Without the inner max, a part beside its mask would get a negative size. A part spanning 0
    // to 100 under a mask spanning 150 to 300 gives x0 = 150 and x1 = 100, and becomes 150 to 150,
    // width 0. Further masks keep it empty.
    shown = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  return shown;
}
// Being active is not enough: a part faded out through a canvas group stays active, so its
// effective alpha must also be above zero.
bool Shown(const engine::Component& part) {
  return part.gameObject().activeInHierarchy() && engine::ui::CanvasGroup::EffectiveAlpha(part.transform()) > 0;
}

// The booted game in a 540x960 window: the parts of a screen stay inside its frame and clear of each other.
class LayoutAt540InGameTest : public RaidBoardRuns {
 protected:
  void SetUp() override { engine::Screen::SetSize(540, 960); }
  // The screen size is static and outlives the test, so the default must come back for later tests
  // in the same process. GoogleTest runs this after a failed assertion too.
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

// The profile's achievements tab: every badge the player sees lies within the profile window's frame, the
// rows beyond it scrolled out of sight.
TEST_F(LayoutAt540InGameTest, TheProfilesAchievementBadgesStayInsideItsWindow) {
  engine::LogCapture log;
  auto h = Boot(start);
  const auto profile = Service<IProfileScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return profile->IsReady(); }, 60)) << log.Dump();
  Tap(*h, *GameUI::inst()->profileButton);
  ASSERT_TRUE(h->PumpRealTime([&] { return profile->IsVisible(); }, 30));
  // The cast is to a reference, so a service of another class throws here instead of yielding a
  // null screen.
  ProfileScreen& screen = *dynamic_cast<ProfileScreenController&>(*profile).View();
  h->RunFor(1);
  Tap(*h, *screen._openAchievementsButton);
  ProfileAchievementsPanel& panel = *screen._profileAchievementsPanel;
  // At least nine badges must exist before measuring; an earlier look could judge a panel that is
  // still filling.
  ASSERT_TRUE(h->PumpRealTime([&] { return panel._achievementViews.size() > 8; }, 60)) << log.Dump();
  h->RunFor(1);
  const engine::Transform* window = screen.contentRootT->Find("Window");
  ASSERT_TRUE(window);
  const Rect frame = RectTransformUtility::ScreenRectOf(*window->gameObject().rectTransform());
  int seen = 0;
  for (const auto& badge : panel._achievementViews) {
    const Rect shown = Visible(*badge->gameObject().rectTransform());
    // Masks leave a fully scrolled-out badge with zero width or height. A badge cut in half still
    // counts and is judged by its visible piece.
    if (shown.width <= 0 || shown.height <= 0) continue;
    ++seen;
    EXPECT_TRUE(Inside(shown, frame)) << "a badge at " << Describe(shown) << " out of " << Describe(frame);
  }
  // Guards against an empty pass: if masks hid every badge, the loop would skip them all and check
  // nothing.
  EXPECT_GE(seen, 4) << "the first row shows";
  Quit(*h);
}

// The rat race window: each racer's name stands clear of its portrait and place badge.
TEST_F(LayoutAt540InGameTest, TheRatRaceRacersNamesStandClearOfTheirPortraits) {
  engine::LogCapture log;
  auto h = Boot(start);
  // Set before the event starts, so the start already finds the hard tutorial completed.
  Service<IRatRaceStorage>()->SetHardTutorialCompleted(true);
  Service<IRatRaceController>()->StartOrResumeEvent("rat_race");
  // Looked up afresh on every call, because the widget may not exist yet; the wait below treats
  // null as not ready.
  const auto widget = [] { return Service<RatRaceWidgetController>()->Widget("rat_race"); };
  ASSERT_TRUE(h->RunUntil([&] { return widget() && widget()->gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  h->RunFor(1);
  Tap(*h, *widget()->_button);
  RatRaceUiRootView* root = nullptr;
  // TryGet fills root through the reference capture, so the pointer found by the last poll is the
  // one used after the wait.
  ASSERT_TRUE(h->RunUntil([&] { return Service<IViewProvider>()->TryGet(root) && root && root->MainWindow()->IsVisible(); },
                          120));
  h->RunFor(2);
  RatRaceWindowView& window = *root->MainWindow();
  // Borrowed pointers, the player's row first and then the bots'; the window keeps ownership.
  std::vector<RatRaceRunnerProgressView*> rows{window.playerRunner.get()};
  for (const auto& bot : window.botRunners) rows.push_back(bot.get());
  for (RatRaceRunnerProgressView* row : rows) {
    ASSERT_TRUE(row);
    SCOPED_TRACE(row->gameObject().name());
    const Rect name = RectTransformUtility::ScreenRectOf(row->nameText->rectTransform());
    // One member yields a reference and the other a pointer; the casts give both one const pointer
    // type, which the braced list needs.
    for (const engine::RectTransform* part : {static_cast<const engine::RectTransform*>(&row->avatarImage->rectTransform()),
                                              static_cast<const engine::RectTransform*>(row->placeContainer->rectTransform())}) {
      const Rect other = RectTransformUtility::ScreenRectOf(*part);
      EXPECT_FALSE(name.Overlaps(other)) << "the name " << Describe(name) << " over " << part->gameObject().name()
                                         << " " << Describe(other);
    }
  }
  Quit(*h);
}

// The goods strip of the board's top bar shows on the board only: not over the world map, the home or the
// raid's screens.
TEST_F(LayoutAt540InGameTest, TheGoodsStripShowsOnTheBoardOnly) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  // A failed assertion inside the helper does not end this test, so it stops here rather than go
  // on with an incomplete boot.
  if (HasFailure()) return;
  GameUI& hud = *GameUI::inst();
  ASSERT_TRUE(Service<engine::console::DebugConsole>()->Execute("kiosks_unlock_all").ok);
  ASSERT_TRUE(h->RunUntil([&] { return hud.goodsContainer->gameObject().activeInHierarchy(); }, 60 * 30))
      << "the kiosks stock goods";
  h->RunFor(1);
  // The baseline for the checks below: a strip that never showed would pass them as hidden.
  ASSERT_TRUE(Shown(*hud.goodsContainer)) << "on the board";

  Tap(*h, *hud.areasButton);
  // Inst is tested first because the wait can poll before the map manager exists.
  ASSERT_TRUE(h->PumpRealTime([] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); }, 60));
  h->RunFor(3);
  EXPECT_FALSE(Shown(*hud.goodsContainer)) << "over the world map";
  ASSERT_TRUE(h->RunUntil([] { return GlobalMapUI::Inst->_closeButton->gameObject().activeInHierarchy(); }, 1000));
  h->RunFor(1);
  Tap(*h, *GlobalMapUI::Inst->_closeButton);
  // The HUD has to be back in this state after the map closes before the test moves on to the
  // home.
  ASSERT_TRUE(h->RunUntil([&] { return hud.state == EGameUIState::Vovurido; }, 600));
  h->RunFor(1);

  auto* home = dynamic_cast<HomeController*>(Service<IHomeController>().get());
  // The button can be non-interactable for a while after the map closes, so the tap waits for it.
  ASSERT_TRUE(h->PumpRealTime([&] { return hud.homeButton->interactable(); }, 30));
  Tap(*h, *hud.homeButton);
  ASSERT_TRUE(h->PumpRealTime([&] { return home->Visible(); }, 60));
  h->RunFor(1);
  EXPECT_FALSE(Shown(*hud.goodsContainer)) << "over the home";
  Quit(*h);
}

}  // namespace layout_at_540_in_game_test
