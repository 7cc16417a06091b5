/*
 * Boots the game at three portrait screen sizes, opens the world map from the HUD and measures the
 * name labels on its pins. The fixture sets the screen size before the test body boots the game
 * and puts the default back afterwards, because the size is shared by the whole process. The test
 * then walks the map's drawers, passes over pins off the sides and hidden labels, and checks each
 * remaining label against its plate and the plate against the screen's width.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/ObservedButton.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaDrawer.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace world_map_names_in_game_test {

using engine::ui::RectTransformUtility;

// The world map opened from the HUD at one screen shape.
class WorldMapNamesInGameTest : public BootedGameRuns, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override { engine::Screen::SetSize(GetParam().first, GetParam().second); }
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }
};

// Every district whose pin stands on the screen shows its whole name inside the screen: the name fits its
// plate, and the plate stays within the screen's edges, also for a pin close to an edge.
TEST_P(WorldMapNamesInGameTest, EveryPinOnTheScreenShowsItsWholeNameInsideIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  IGlobalMapManager::UnlockNextDistinct();
  h->RunFor(1);
  Tap(*h, *hud->areasButton);
  ASSERT_TRUE(h->PumpRealTime([] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); }, 60))
      << log.Dump();
  GlobalMapUI& map = *GlobalMapUI::Inst;
  ASSERT_TRUE(h->RunUntil([&] { return map._closeButton->gameObject().activeSelf(); }, 1000));
  h->RunFor(1);

  const float width = static_cast<float>(GetParam().first);
  int named = 0;
  for (const auto& drawer : map.AreaDrawers()) {
    ASSERT_TRUE(drawer);
    // Only the horizontal position decides: at width 720 a pin at -5 or 725 is skipped, while one
    // at exactly 0 or 720 is still measured.
    const float pin = drawer->transform().position().x;
    if (pin < 0 || pin > width) continue;
    // A drawer carries separate labels for its locked, available and completed looks; those not
    // active in the hierarchy are passed over.
    for (const auto& text : {drawer->_lockedNameText, drawer->_availableNameText, drawer->_completedNameText}) {
      if (!text || !text->gameObject().activeInHierarchy()) continue;
      SCOPED_TRACE(text->text());
      ++named;
      EXPECT_FALSE(text->text().empty());
      EXPECT_LE(text->preferredWidth(), text->rectTransform().rect().width) << "the name fits its plate";
      // The plate is the label's parent, so the label must stay its direct child for this to
      // measure the right rectangle.
      const engine::Rect plate =
          RectTransformUtility::ScreenRectOf(*text->transform().parent()->gameObject().rectTransform());
      EXPECT_GE(plate.xMin(), 0);
      EXPECT_LE(plate.xMax(), width);
    }
  }
  // Without this count the test would pass when the loop skipped every pin or label.
  EXPECT_GE(named, 1) << "the current district stands on the opened map";
  Quit(*h);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldMapNamesInGameTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{444, 962}, std::pair{720, 960}),
                         [](const auto& info) {
                           // Gives test names such as "540x960"; GoogleTest accepts only letters,
                           // digits and underscores here, and each name must be unique.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace world_map_names_in_game_test
