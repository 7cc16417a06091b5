#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameChangeTracker.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "worldmap/scene/HelicopterCameraShake.h"

namespace still_board_sway_in_game_test {

using StillBoardSwayInGameTest = BootedGameRuns;

// The booted board standing still under its camera's sway, composed frame by frame as the window composes it:
// the sway still moves the picture, by whole pixels, but most frames show what the one before showed, so the
// window redraws only what else moves (the animals) and draws the frame in full only now and then.
TEST_F(StillBoardSwayInGameTest, TheSwayingStillBoardRedrawsAFewOfItsFramesInFull) {
  auto h = Boot(start);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto* sway = camera->gameObject().GetComponent<HelicopterCameraShake>();
  ASSERT_TRUE(sway && sway->enabled());
  h->RunFrames(120);
  const int width = engine::Screen::width(), height = engine::Screen::height();
  const float whole = static_cast<float>(width) * static_cast<float>(height);
  // A text's pixels, roughly: a line of its size for each character about its place.
  const engine::FrameChangeTracker::TextBounds textBounds = [](const engine::DrawCommand& c) {
    const float w = c.boxWidth > 0 ? c.boxWidth : c.size * static_cast<float>(c.text.size());
    return std::optional<engine::Rect>(engine::Rect(c.at.x - w, c.at.y - 2 * c.size, 3 * w, 4 * c.size));
  };
  engine::FrameChangeTracker shown;
  std::vector<engine::Rect> areas;
  std::set<std::tuple<float, float, float>> places;
  constexpr int kFrames = 300;
  int full = 0, changed = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    h->RunFrames(1);
    const engine::Vector3 at = camera->View().position;
    places.insert({at.x, at.y, at.z});
    engine::DrawList list = engine::SceneRenderer::Compose(width, height);
    shown.ChangedAreas(list, textBounds, areas);
    float pixels = 0;
    for (const engine::Rect& a : areas) pixels += a.width * a.height;
    if (frame > 0 && !areas.empty()) ++changed;
    if (frame > 0 && pixels > whole / 2) ++full;
    shown.Keep(std::move(list));
  }
  // The sway is there: the picture moved to several places in five seconds.
  EXPECT_GT(places.size(), 3u);
  EXPECT_GT(full, 0);
  EXPECT_LT(full, kFrames / 4) << changed << " frames changed";
  Quit(*h);
}

}  // namespace still_board_sway_in_game_test
