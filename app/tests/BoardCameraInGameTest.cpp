/*
 * Drives the board camera in the booted game with console moves and queued mouse input, then
 * compares its position, zoom and state with the hero's. The tests cover the framed ring and the
 * followed walk, panning and zooming by hand, and the jail panel that takes the camera over. Input
 * is queued and takes effect as frames run, so each step is followed by a frame or more before
 * anything is checked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/EHeroState.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/GameUI.h"
#include "hud/JailPanelView.h"
#include "worldmap/camera/ECameraState.h"
#include "worldmap/camera/GameCamera.h"

namespace board_camera_in_game_test {

using engine::Vector2;
using engine::Vector3;

using BoardCameraInGameTest = BootedGameRuns;

// How far the camera's rig stands from the hero on the board plane.
float OffTheHero() {
  // Height is left out: a rig at x 3, z 4 with the hero at the origin is 5 away, however high the
  // rig stands.
  const Vector3 rig = GameCamera::Inst->transform().position();
  const Vector3 hero = Game::inst->hero->CameraTargetPosition();
  return Vector2::Distance({rig.x, rig.z}, {hero.x, hero.z});
}

// True whenever the camera is in no state of its own, which also holds before a move has begun; a
// wait on it alone can pass too early.
bool Settled() { return GameCamera::Inst->State() == ECameraState::None; }

// Zooms the camera in as far as it goes with the wheel over the hero's tile, where no panel stands.
void ZoomAllTheWayIn(testing_support::Harness& h) {
  const Vector3 hero = engine::Camera::main()->WorldToScreenPoint(Game::inst->hero->WorldPosition());
  // The pointer gets a frame of its own so that it already stands on the hero when the first wheel
  // step arrives; the wheel zooms round the pointer.
  engine::Input::QueueMouseMove({hero.x, hero.y});
  h.RunFrames(1);
  // Twenty steps are more than the range needs. The surplus ones change nothing, as the size stops
  // at its lower limit.
  for (int i = 0; i < 20; ++i) {
    engine::Input::QueueMouseWheel({0, 1});
    h.RunFrames(1);
  }
}

TEST_F(BoardCameraInGameTest, TheCameraFramesTheRingOnLoadAndZoomedInFollowsTheWalkToItsEnd) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(GameCamera::Inst && GameUI::inst());
  GameCamera& camera = *GameCamera::Inst;
  EXPECT_TRUE(camera.IsInited());
  EXPECT_TRUE(camera.InputEnabled);
  // At its widest from the first frame of play: the whole ring, standing still while the hero walks.
  EXPECT_GT(camera.FramedSize(), 0);
  // The plain zoom is the view's size, the normalised one its place in the range, where 1 is the
  // widest.
  EXPECT_FLOAT_EQ(camera.GetZoom(false), camera.FramedSize());
  EXPECT_FLOAT_EQ(camera.GetZoom(true), 1);
  const Vector3 framed = camera.transform().position();
  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto T1_01").ok);
  ASSERT_TRUE(h->RunUntil([&] { return Game::inst->hero->state == EHeroState::None && Settled(); }, 30 * 60))
      << log.Dump();
  EXPECT_LT(Vector3::Distance(camera.transform().position(), framed), 0.001f);

  // Zoomed in, it glides to the hero and follows the walk.
  ZoomAllTheWayIn(*h);
  EXPECT_FLOAT_EQ(camera.GetZoom(false), 5);
  ASSERT_TRUE(console->Execute("map_goto B1_02").ok);
  // Sampled every frame of the walk, because by the time the wait ends the camera is back in None
  // and the following state would be missed.
  std::set<ECameraState> seen;
  float furthest = 0;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        seen.insert(camera.State());
        furthest = std::max(furthest, OffTheHero());
        return Game::inst->hero->state == EHeroState::None && Settled();
      },
      30 * 60))
      << log.Dump();
  EXPECT_TRUE(seen.count(ECameraState::FollowingHero)) << "it followed the walk";
  EXPECT_LT(furthest, 6.0f) << "and never fell far behind";
  EXPECT_LT(OffTheHero(), 0.1f) << "it rests on the hero";
  EXPECT_EQ(Game::inst->hero->CurrentTile()->tileID, "B1_02");
  Quit(*h);
}

TEST_F(BoardCameraInGameTest, ADragPansTheWheelZoomsAndTheNextMoveGlidesBack) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(GameCamera::Inst && GameUI::inst());
  GameCamera& camera = *GameCamera::Inst;
  const engine::Rect area = GameUI::inst()->BoardViewArea();
  const Vector2 middle = area.center();
  // A left drag across the board, away from any HUD part.
  engine::Input::SetSimulateTouchFromMouse(false);
  engine::Input::QueueMouseButton(0, true, middle);
  h->RunFrames(1);
  for (int i = 1; i <= 5; ++i) {
    // The pointer moves 12 pixels further left each frame, from -12 to -60, and is released where
    // the last move left it, so the release adds no jump.
    engine::Input::QueueMouseMove(middle + Vector2{-12.0f * i, 0});
    h->RunFrames(1);
  }
  engine::Input::QueueMouseButton(0, false, middle + Vector2{-60, 0});
  h->RunFrames(2);
  EXPECT_GT(OffTheHero(), 0.5f) << "the drag moved the view";
  EXPECT_EQ(camera.State(), ECameraState::None);
  const Vector3 panned = camera.transform().position();
  // Half a second's worth of frames at 60 a second without input: the camera must not drift or
  // glide home by itself.
  h->RunFrames(30);
  EXPECT_EQ(camera.transform().position(), panned) << "and it stays where the player left it";

  // The wheel zooms in round the pointer, within the size range.
  const float size = camera.GetZoom(false);
  engine::Input::QueueMouseMove(middle);
  engine::Input::QueueMouseWheel({0, 1});
  h->RunFrames(2);
  EXPECT_LT(camera.GetZoom(false), size);
  for (int i = 0; i < 20; ++i) {
    engine::Input::QueueMouseWheel({0, 1});
    h->RunFrames(1);
  }
  EXPECT_FLOAT_EQ(camera.GetZoom(false), 5) << "no closer than the range allows";
  // Panned far out, the view stays inside the bounds.
  for (int i = 0; i < 4; ++i) {
    engine::Input::QueueMouseButton(0, true, middle);
    h->RunFrames(1);
    engine::Input::QueueMouseMove(middle + Vector2{300, 300});
    h->RunFrames(1);
    engine::Input::QueueMouseButton(0, false, middle + Vector2{300, 300});
    h->RunFrames(1);
  }
  const Vector3 atEdge = camera.transform().position();
  // Clamping leaves a position inside the bounds unchanged, so equality shows that the camera
  // already stands within them.
  EXPECT_EQ(camera.ClampPosition(atEdge), atEdge);

  // The next move glides back to the hero.
  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto B1_01").ok);
  // Waits for the camera to leave None first. Without this, the next wait could be met before the
  // glide starts, with hero and camera both still idle.
  ASSERT_TRUE(h->RunUntil([&] { return camera.State() != ECameraState::None; }, 5 * 60));
  ASSERT_TRUE(h->RunUntil([&] { return Game::inst->hero->state == EHeroState::None && Settled(); }, 30 * 60))
      << log.Dump();
  EXPECT_LT(OffTheHero(), 0.1f);
  Quit(*h);
}

TEST_F(BoardCameraInGameTest, TheJailPanelBringsTheCameraToTheHeroAndHoldsIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(GameCamera::Inst && GameUI::inst());
  GameCamera& camera = *GameCamera::Inst;
  // At the widest zoom the camera stays on the ring while the hero walks; zoomed in, it has to
  // come to him.
  ZoomAllTheWayIn(*h);
  auto console = ServiceLocator::Instance()->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console->Execute("map_goto J1_01").ok);
  const auto* body = GameUI::inst()->jailPanelView->transform().Find("Body");
  ASSERT_TRUE(body);
  ASSERT_TRUE(h->RunUntil([&] { return body->gameObject().activeInHierarchy(); }, 30 * 60)) << log.Dump();
  EXPECT_FALSE(camera.InputEnabled) << "no panning away while the panel shows";
  // Checked in the same frame the panel's body is first seen active, with no further wait, so the
  // camera must have arrived by then.
  EXPECT_LT(OffTheHero(), 0.01f) << "the camera stands on the hero";
  Quit(*h);
}

}  // namespace board_camera_in_game_test
