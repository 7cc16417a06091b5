/*
 * Opens one window per case in the booted game and checks that the currency bar overlaps none of
 * its active texts and buttons. Each case carries a function that drives the game to its window by
 * taps or calls and reports whether it got there. The shared test body then takes the topmost view
 * from the screen stack, reads the bar's slots and compares screen rectangles. A bar that stands
 * aside gives no rectangles, and the test checks instead that it is reported as not visible.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "ui/MButton.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopScreenView.h"
#include "goals/quests/QuestScreenView.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/IGangScreenController.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/OverlayUI.h"
#include "ui/ReadinessSource.h"
#include "ui/UIScreenStack.h"
#include "ui/overlay/CurrencyBarClearance.h"
#include "worldmap/globalmap/GlobalMapManager.h"

namespace currency_bar_clear_of_headers_in_game_test {

using engine::Rect;
using engine::ui::RectTransformUtility;

// One screen of the first hour and how the booted game brings it up.
struct Case {
  // Also the suffix of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores.
  const char* name;
  // Returns true once the window is up; false ends the test with the log printed.
  std::function<bool(testing_support::Harness&)> open;
};

// GoogleTest prints a case through this operator, and finds it because it stands in the namespace
// of Case.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// The booted game at 540x960 with one screen open: the overlay's currency bar, where it shows, covers none
// of the texts and buttons of the window on top (its title, its close button), and where it stands aside
// the particles of a gain skip it.
class CurrencyBarClearOfHeadersInGameTest : public BootedGameRuns, public ::testing::WithParamInterface<Case> {
 protected:
  // The size is set before the test body boots the game, so the screens are laid out for it from
  // the start. It is static state that other tests in the process share, hence the reset in
  // TearDown.
  void SetUp() override { engine::Screen::SetSize(540, 960); }
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

  static std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ")-(" + std::to_string(r.xMax()) +
           ", " + std::to_string(r.yMax()) + ")";
  }
  // The object of the topmost open view of the screen stack; null with none open.
  static engine::GameObject* TopView() {
    // Each visited view overwrites the last one, so the result is the view visited last; this
    // relies on the stack being walked from bottom to top.
    engine::GameObject* top = nullptr;
    if (UIScreenStack* stack = UIScreenStack::Find()) stack->ForEachOpenView([&](engine::GameObject& view) { top = &view; });
    return top;
  }
  // The bar's slots as the screen shows them; none while the bar stands aside.
  static std::vector<Rect> ShownBar() {
    std::vector<Rect> rects;
    const auto* clearance = OverlayUI::inst().GetComponent<CurrencyBarClearance>();
    // Without a clearance component the bar counts as shown, and the slots alone decide.
    if (clearance && !clearance->BarShown()) return rects;
    for (const auto& slot : OverlayUI::inst().currencyViews)
      if (slot._background && slot._background->gameObject().activeInHierarchy())
        rects.push_back(RectTransformUtility::ScreenRectOf(slot._background->rectTransform()));
    return rects;
  }
};

// Null when the registered service is not of this concrete class; the same holds for Shop below.
GangScreenController* Gang() { return dynamic_cast<GangScreenController*>(ServiceLocator::Instance()->Get<IGangScreenController>().get()); }
ShopUiController* Shop() { return dynamic_cast<ShopUiController*>(ServiceLocator::Instance()->Get<IShopUiController>().get()); }
// A player's tap on `part`.
void TapOn(testing_support::Harness& h, const engine::Component& part) {
  // The tap lands on the part's pivot, not on the centre of its rectangle, so the pivot has to lie
  // where the part can be hit.
  const engine::Vector2 at = RectTransformUtility::WorldToScreenPoint(nullptr, part.transform().position());
  engine::Input::QueueMouseButton(0, true, at);
  // Press and release go to separate frames, so the UI sees the button held before it is let go at
  // the same point.
  h.RunFrames(1);
  engine::Input::QueueMouseButton(0, false, at);
  h.RunFrames(2);
}
QuestScreenView* QuestWindow() {
  QuestScreenView* view = nullptr;
  // A window that exists but is hidden counts as not open, so callers can wait for a non-null
  // result.
  if (!ServiceLocator::Instance()->Get<IViewProvider>()->TryGet(view) || !view->rootIsActive()) return nullptr;
  return view;
}

TEST_P(CurrencyBarClearOfHeadersInGameTest, TheBarCoversNoTextOrButtonOfTheWindowOnTop) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(GameUI::inst());
  h->RunFor(1);
  // Proves that ShownBar finds the slots at all; otherwise an empty result later would pass the
  // overlap loop without a single comparison.
  EXPECT_FALSE(ShownBar().empty()) << "the board shows the bar";
  ASSERT_TRUE(GetParam().open(*h)) << log.Dump();
  // Gives a window that is still moving time to come to rest before its rectangles are read.
  h->RunFor(1.5);
  engine::GameObject* top = TopView();
  ASSERT_TRUE(top) << "a window is open";
  const std::vector<Rect> bar = ShownBar();
  std::vector<const engine::Component*> parts;
  for (const auto* text : top->GetComponentsInChildren<engine::ui::Text>()) parts.push_back(text);
  for (const auto* button : top->GetComponentsInChildren<engine::ui::Button>()) parts.push_back(button);
  ASSERT_FALSE(parts.empty()) << top->name();
  for (const engine::Component* part : parts) {
    const engine::RectTransform* rect = part->gameObject().rectTransform();
    // Inactive parts are skipped, since a hidden label under the bar disturbs nobody.
    if (!rect || !part->gameObject().activeInHierarchy()) continue;
    const Rect r = RectTransformUtility::ScreenRectOf(*rect);
    for (const Rect& slot : bar)
      EXPECT_FALSE(r.Overlaps(slot)) << top->name() << "/" << part->gameObject().name() << " " << Describe(r)
                                     << " is under the currency bar " << Describe(slot);
  }
  if (bar.empty()) {
    // Roubles stand in for the whole bar here; the other currencies are not asked about.
    EXPECT_FALSE(OverlayUI::inst().IsCurrencyViewVisible(EItemType::RUB)) << "gains skip the bar standing aside";
  }
  Quit(*h);
}

// Each case is a test with its own boot, named by the function at the end, for example one whose
// name ends in "/Shop".
INSTANTIATE_TEST_SUITE_P(
    FirstHourScreens, CurrencyBarClearOfHeadersInGameTest,
    ::testing::Values(
        Case{"Shop",
             [](testing_support::Harness& h) {
               TapOn(h, *GameUI::inst()->storeButton);
               // The view is tested for null before it is asked whether it is shown, as the wait
               // may start before there is one.
               return h.RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200);
             }},
        Case{"NotEnoughPopup",
             [](testing_support::Harness& h) {
               // Over the shop, whose content the popup needs; the popup shows the bar over both.
               TapOn(h, *GameUI::inst()->storeButton);
               if (!h.RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
                 return false;
               const auto popup = ServiceLocator::Instance()->Get<INotEnoughPopupController>();
               // Show is itself the condition, so it is called again at each check until it
               // returns true.
               return h.RunUntil([&] { return popup->Show(EItemType::USD, 500, "test", {}); }, 1200);
             }},
        Case{"QuestWindow",
             [](testing_support::Harness& h) {
               if (GameUI::inst()->questDrawers.empty()) return false;
               // Clicks the button directly instead of sending pointer input, so this step does
               // not depend on where the drawer stands.
               GameUI::inst()->questDrawers[0]->_button->Click();
               return h.RunUntil([] { return QuestWindow() != nullptr; }, 600);
             }},
        Case{"CharacterWindow",
             [](testing_support::Harness& h) {
               if (!h.PumpRealTime([] { return dynamic_cast<IReadinessSource&>(*Gang()).IsReady(); }, 60)) return false;
               TapOn(h, *GameUI::inst()->gangButton);
               if (!h.PumpRealTime([] { return Gang()->IsGangVisible(); }, 30)) return false;
               // A finished draw is awaited before the first drawer is taken from the list below.
               if (!h.RunUntil([] { return Gang()->Gang()->CompletedDraws() > 0; }, 200)) return false;
               h.RunFor(1);
               TapOn(h, *Gang()->Gang()->Drawers()[0]->mainButton);
               return h.PumpRealTime(
                   [] {
                     // The cast gives null while no window of this class is up, which keeps the
                     // wait going; a sliding window is not accepted either, as its rectangles
                     // still change.
                     auto* window = dynamic_cast<DromakWindowView_Shards*>(Gang()->Dromak());
                     return window && window->IsRootActive() && !window->IsSliding();
                   },
                   30);
             }},
        Case{"WorldMap",
             [](testing_support::Harness& h) {
               TapOn(h, *GameUI::inst()->areasButton);
               return h.PumpRealTime([] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); }, 60);
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace currency_bar_clear_of_headers_in_game_test
