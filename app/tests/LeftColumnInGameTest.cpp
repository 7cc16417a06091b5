#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "features/homeinterior/OfflineBonusController.h"
#include "hud/GameUI.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace left_column_in_game_test {

using engine::Rect;

// The left HUD column's buttons that show (the calendar, the mini-games and PvP), by name, with where they
// stand on the screen.
std::map<std::string, Rect> LeftColumnButtons() {
  std::map<std::string, Rect> shown;
  const engine::Transform& panel = *GameUI::inst()->slotsPanelLeft;
  for (int i = 0; i < panel.childCount(); ++i) {
    const engine::Transform& entry = panel.GetChild(i);
    const std::string& name = entry.gameObject().name();
    const bool button = name.find("CalendarBonus") != std::string::npos ||
                        name.find("Minigames") != std::string::npos || name.find("Pvp") != std::string::npos;
    if (!button || !entry.gameObject().activeInHierarchy()) continue;
    shown[entry.gameObject().name()] =
        engine::ui::RectTransformUtility::ScreenRectOf(*entry.gameObject().rectTransform());
  }
  return shown;
}

// Two launches two hours apart, the second with the offline bonus's widget in the left column: the column's
// buttons (calendar, mini-games, PvP) stand where they stood, and the widget takes its own place under them.
class LeftColumnInGameTest : public BootedGameRuns {
 protected:
  LeftColumnInGameTest() { keepOfflineBonusInQueue = true; }
};

TEST_F(LeftColumnInGameTest, TheOfflineIncomeWidgetTakesItsOwnPlaceAndTheButtonsKeepTheirs) {
  engine::LogCapture log;
  std::map<std::string, Rect> before;
  {
    auto h = Boot(start);
    h->RunFor(3);
    before = LeftColumnButtons();
    Quit(*h);
  }
  ASSERT_EQ(before.size(), 3u) << "the calendar, the mini-games and the PvP buttons show";
  auto h = Boot(start.AddHours(2));
  const auto controller = std::dynamic_pointer_cast<OfflineBonusController>(Service<IOfflineBonusController>());
  ASSERT_TRUE(controller);
  ASSERT_TRUE(h->PumpRealTime([&] { return controller->ActiveView() != nullptr; }, 30)) << log.Dump();
  h->RunFor(3);
  const engine::Transform& widget = controller->ActiveView()->transform();
  ASSERT_TRUE(widget.gameObject().activeInHierarchy());
  ASSERT_EQ(widget.parent(), GameUI::inst()->slotsPanelLeft.get()) << "in the left column";
  const std::map<std::string, Rect> after = LeftColumnButtons();
  const Rect widgetRect = engine::ui::RectTransformUtility::ScreenRectOf(*widget.gameObject().rectTransform());
  for (const auto& [name, rect] : before) {
    const auto now = after.find(name);
    ASSERT_NE(now, after.end()) << name << " still shows";
    EXPECT_NEAR(now->second.center().y, rect.center().y, 1.0f) << name << " keeps its place";
    EXPECT_NEAR(now->second.height, rect.height, 1.0f) << name << " keeps its size";
    EXPECT_LT(widgetRect.center().y, rect.yMin()) << "the widget stands under " << name;
  }
  Quit(*h);
}

}  // namespace left_column_in_game_test
