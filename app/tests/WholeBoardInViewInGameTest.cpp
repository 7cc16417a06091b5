#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hud/GameUI.h"
#include "hud/drawers/QuestDrawerView.h"
#include "ui/EGameUIState.h"
#include "ui/UIContainer.h"
#include "ui/ObservedButton.h"
#include "worldmap/camera/ECameraState.h"
#include "worldmap/camera/GameCamera.h"
#include "worldmap/globalmap/GlobalMapManager.h"
#include "worldmap/globalmap/GlobalMapUI.h"

namespace whole_board_in_view_in_game_test {

using engine::Rect;
using engine::Vector2;
using engine::ui::RectTransformUtility;

// A HUD control on the screen, by name.
struct Control {
  std::string name;
  Rect rect;
};

// The booted game at one screen shape: the board camera shows every tile of the district between the HUD's
// bars, none of them under a HUD control.
class WholeBoardInViewInGameTest : public BootedGameRuns,
                                   public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override { engine::Screen::SetSize(GetParam().first, GetParam().second); }
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

  static Vector2 OnScreen(const engine::Vector3& world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  static std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ")-(" + std::to_string(r.xMax()) +
           ", " + std::to_string(r.yMax()) + ")";
  }
  // Every control of the board HUD that shows: the readout bar and its buttons, the quest widgets, both
  // widget columns, the feature buttons of both sides, the menu button, the roll button and the parts the
  // HUD keeps the board clear of.
  static std::vector<Control> HudControls(const GameUI& hud) {
    std::vector<Control> controls;
    const auto add = [&controls](const engine::RectTransform* part) {
      if (part && part->gameObject().activeInHierarchy())
        controls.push_back({part->gameObject().name(), RectTransformUtility::ScreenRectOf(*part)});
    };
    for (const auto* parts : {&hud.topEdgeParts, &hud.bottomEdgeParts, &hud.leftEdgeParts, &hud.rightEdgeParts})
      for (const auto& part : *parts) add(part.get());
    for (const auto& drawer : hud.questDrawers)
      if (drawer) add(drawer->gameObject().rectTransform());
    for (const auto* panel : {hud.slotsPanelLeft.get(), hud.slotsPanelRight.get()})
      for (int i = 0; panel && i < panel->childCount(); ++i) add(panel->GetChild(i).gameObject().rectTransform());
    for (const ObservedButton* button : hud.mapRootT->gameObject().GetComponentsInChildren<ObservedButton>())
      add(button->gameObject().rectTransform());
    return controls;
  }
  // No tile of the ring outside the screen, and no tile's centre under a HUD control.
  static void ExpectEveryTileClear(const GameUI& hud, const char* when) {
    const auto& tiles = Game::inst->map->tiles;
    ASSERT_FALSE(tiles.empty());
    const Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    const std::vector<Control> controls = HudControls(hud);
    ASSERT_GT(controls.size(), 10u) << "the HUD's controls are there to be measured";
    for (const MapTile* tile : tiles) {
      const engine::Vector3 at = tile->transform().position();
      const Vector2 centre = OnScreen(at);
      const Vector2 a = OnScreen(at + engine::Vector3{-0.46f, 0, -0.46f});
      const Vector2 b = OnScreen(at + engine::Vector3{0.46f, 0, 0.46f});
      const Rect footprint = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                              std::max(a.y, b.y));
      EXPECT_TRUE(screen.Contains(footprint.min()) && screen.Contains(footprint.max()))
          << when << ": tile " << tile->tileID << " " << Describe(footprint) << " runs off the screen";
      for (const Control& control : controls)
        EXPECT_FALSE(control.rect.Contains(centre))
            << when << ": tile " << tile->tileID << " at (" << centre.x << ", " << centre.y << ") lies under "
            << control.name << " " << Describe(control.rect);
    }
  }
};

TEST_P(WholeBoardInViewInGameTest, EveryTileOfTheDistrictShowsBetweenTheHudsBarsAndAWalkKeepsItSo) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->map && GameUI::inst() && GameCamera::Inst);
  GameCamera& camera = *GameCamera::Inst;
  ASSERT_TRUE(h->RunUntil([&] { return camera.State() == ECameraState::None; }, 10 * 60));
  h->RunFrames(3);
  const GameUI& hud = *GameUI::inst();
  ExpectEveryTileClear(hud, "at the start");
  EXPECT_FLOAT_EQ(camera.GetZoom(true), 1) << "the widest view is the whole ring";
  // Big enough to read: a tile is more than a twentieth of the screen's width.
  const auto& first = *Game::inst->map->tiles.front();
  EXPECT_GT(OnScreen(first.transform().position() + engine::Vector3{0.46f, 0, 0}).x -
                OnScreen(first.transform().position() - engine::Vector3{0.46f, 0, 0}).x,
            GetParam().first / 20.0f);

  // A walk to the far side of the ring leaves the view where it is.
  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto B1_02").ok);
  ASSERT_TRUE(h->RunUntil(
      [&] { return Game::inst->hero->state == EHeroState::None && camera.State() == ECameraState::None; }, 30 * 60))
      << log.Dump();
  EXPECT_EQ(Game::inst->hero->CurrentTile()->tileID, "B1_02");
  h->RunFrames(3);
  ExpectEveryTileClear(hud, "after a walk");
  Quit(*h);
}

// The world map opened from the HUD's button, zoomed by the wheel, dragged and tapped, then closed by
// Escape: the board comes back framed whole, and a walk after it keeps it so.
TEST_P(WholeBoardInViewInGameTest, TheBoardComesBackWholeAfterTheWorldMapWasZoomedDraggedAndClosedByEscape) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::inst && Game::inst->map && GameUI::inst() && GameCamera::Inst);
  GameCamera& camera = *GameCamera::Inst;
  GameUI& hud = *GameUI::inst();
  ASSERT_TRUE(h->RunUntil([&] { return camera.State() == ECameraState::None; }, 10 * 60));
  h->RunFrames(3);

  Tap(*h, *hud.areasButton);
  ASSERT_TRUE(h->PumpRealTime([] { return GlobalMapManager::Inst && GlobalMapManager::Inst->IsOpen(); }, 60))
      << log.Dump();
  GlobalMapManager& map = *GlobalMapManager::Inst;
  GlobalMapUI& screen = *GlobalMapUI::Inst;
  ASSERT_TRUE(h->RunUntil([&] { return screen._closeButton->gameObject().activeSelf(); }, 1000));
  h->RunFor(1);
  // Over the map between its pins: the lower middle of the screen, under the pins' band.
  const Vector2 onMap{GetParam().first * 0.5f, GetParam().second * 0.3f};
  const float mapZoom = map.CameraZoom();
  engine::Input::QueueMouseMove(onMap);
  for (int i = 0; i < 3; ++i) {
    engine::Input::QueueMouseWheel({0, 1});
    h->RunFrames(1);
  }
  h->RunFrames(2);
  EXPECT_LT(map.CameraZoom(), mapZoom) << "the wheel zoomed the map in";
  engine::Input::QueueMouseButton(0, true, onMap);
  h->RunFrames(1);
  for (int i = 1; i <= 6; ++i) {
    engine::Input::QueueMouseMove(onMap + Vector2{-15.0f * i, 10.0f * i});
    h->RunFrames(1);
  }
  engine::Input::QueueMouseButton(0, false, onMap + Vector2{-90, 60});
  h->RunFrames(2);
  Tap(*h, onMap);
  h->RunFor(1);

  engine::Input::QueueKey(engine::KeyCode::Escape, true);
  h->RunFrames(1);
  engine::Input::QueueKey(engine::KeyCode::Escape, false);
  ASSERT_TRUE(h->RunUntil([&] { return !map.IsOpen(); }, 20 * 60)) << "one press closes the map";
  ASSERT_TRUE(h->RunUntil([&] { return hud.state == EGameUIState::Vovurido; }, 20 * 60)) << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return camera.State() == ECameraState::None; }, 10 * 60));
  h->RunFrames(3);
  EXPECT_FLOAT_EQ(camera.GetZoom(true), 1) << "the board camera is back at its widest view";
  ExpectEveryTileClear(hud, "after the map closed");

  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto B1_02").ok);
  ASSERT_TRUE(h->RunUntil(
      [&] { return Game::inst->hero->state == EHeroState::None && camera.State() == ECameraState::None; }, 30 * 60))
      << log.Dump();
  h->RunFrames(3);
  ExpectEveryTileClear(hud, "after a walk that followed the map");
  Quit(*h);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WholeBoardInViewInGameTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{444, 962}, std::pair{720, 960}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace whole_board_in_view_in_game_test
