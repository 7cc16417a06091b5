#include "engine/backend/HeadlessBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/backend/FrameMonitor.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/PngReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace backend_tests {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Image;
using engine::Quaternion;
using engine::SceneRenderer;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Texture2D;
using ::testing::HasSubstr;
using testing_support::Harness;

std::shared_ptr<Sprite> Solid(Color32 color) {
  // 100 pixels at 100 per unit: one world unit square.
  return Sprite::Create(Texture2D::FromImage(Image(100, 100, color)), engine::Rect(0, 0, 100, 100));
}

// A top-down camera over the board plane: 10 world units tall on a 100×200 screen.
class Drawing : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(100, 200);
    GameObject& go = GameObject::Create("Main Camera");
    go.transform().SetPosition({0, 10, 0});
    go.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera = &go.AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::blue();
  }
  void TearDown() override { engine::Screen::Reset(); }

  SpriteRenderer& FlatSprite(const char* name, Color32 color, engine::Vector3 at, int order = 0) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    auto& renderer = go.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Solid(color));
    renderer.sortingOrder = order;
    return renderer;
  }

  Image Frame() { return engine::SoftwareRasterizer::Render(SceneRenderer::Compose(100, 200)); }
  // Image rows count from the bottom; these helpers take top-left screen pixels like a picture viewer.
  static Color32 At(const Image& image, int x, int topY) { return image.At(x, image.height - 1 - topY); }

  Harness h;
  engine::Camera* camera = nullptr;
};

TEST_F(Drawing, SpritesLandWhereTheCameraProjectsThem) {
  // World +z is screen up; 20 pixels per unit.
  FlatSprite("north", {255, 0, 0, 255}, {0, 0, 3});
  FlatSprite("east", {0, 255, 0, 255}, {2, 0, 0});
  const Image frame = Frame();

  EXPECT_EQ(At(frame, 50, 40), Color32(255, 0, 0, 255)) << "3 units up from the centre";
  EXPECT_EQ(At(frame, 90, 100), Color32(0, 255, 0, 255)) << "2 units right";
  EXPECT_EQ(At(frame, 50, 100), Color32(0, 0, 255, 255)) << "the background elsewhere";
  EXPECT_EQ(At(frame, 50, 25), Color32(0, 0, 255, 255)) << "half a unit is 10 pixels";
}

// A ground picture tilted toward the camera so far that its far edge lies above the camera: the part in front
// of the near plane is drawn, the rest is cut away; a picture wholly behind the camera draws nothing.
TEST_F(Drawing, ASpriteReachingBehindTheCameraDrawsThePartInFrontOfIt) {
  auto& ground = FlatSprite("ground", {255, 0, 0, 255}, {0, 0, 0});
  ground.transform().SetRotation(Quaternion::Euler(60, 0, 0));
  // 40 units tall: its edges stand 10 units above and below the ground, the upper one level with the camera.
  ground.transform().SetLocalScale({40, 40, 1});
  Image frame = Frame();
  EXPECT_EQ(At(frame, 50, 100), Color32(255, 0, 0, 255)) << "the middle, in front of the camera";
  EXPECT_EQ(At(frame, 50, 20), Color32(255, 0, 0, 255)) << "4 units up the screen";

  ground.transform().SetPosition({0, 30, 0});
  frame = Frame();
  EXPECT_EQ(At(frame, 50, 100), Color32(0, 0, 255, 255)) << "behind the camera: only the background";
}

TEST_F(Drawing, SortingOrderDecidesOverlapAndCullingMaskHidesLayers) {
  FlatSprite("top", {255, 255, 0, 255}, {0, 0, 0}, 5);
  FlatSprite("bottom", {255, 0, 255, 255}, {0, 0, 0}, 1);
  EXPECT_EQ(At(Frame(), 50, 100), Color32(255, 255, 0, 255));

  auto& hidden = FlatSprite("character", {0, 255, 255, 255}, {0, 0, 0}, 9);
  hidden.gameObject().SetLayer(8);
  camera->cullingMask = ~(1 << 8);
  EXPECT_EQ(At(Frame(), 50, 100), Color32(255, 255, 0, 255)) << "layer 8 is not drawn by this camera";
  hidden.SetEnabled(false);
  camera->cullingMask = -1;
  EXPECT_EQ(At(Frame(), 50, 100), Color32(255, 255, 0, 255)) << "a disabled renderer is not drawn";
}

TEST_F(Drawing, OverlaysDrawAboveTheWorldAndNoCameraMeansBlack) {
  FlatSprite("tile", {255, 0, 0, 255}, {0, 0, 0});
  const auto id = SceneRenderer::AddOverlay([](engine::DrawList& list) {
    list.AddRect(engine::Rect(0, 90, 100, 20), {255, 255, 255, 255});
  });
  EXPECT_EQ(At(Frame(), 50, 100), Color32(255, 255, 255, 255));
  SceneRenderer::RemoveOverlay(id);
  camera->SetEnabled(false);
  EXPECT_EQ(At(Frame(), 50, 100), Color32(0, 0, 0, 255));
}

TEST_F(Drawing, HeadlessScreenshotWritesTheComposedFrame) {
  FlatSprite("tile", {255, 0, 0, 255}, {0, 0, 0});
  engine::HeadlessBackend backend;
  const auto path = std::filesystem::temp_directory_path() / "dromak-headless-shot.png";
  ASSERT_TRUE(backend.SaveScreenshot(path.string()));
  Image saved;
  ASSERT_TRUE(engine::LoadPngFile(path.string(), saved));
  std::filesystem::remove(path);
  EXPECT_EQ(saved.width, 100);
  EXPECT_EQ(saved.height, 200);
  EXPECT_EQ(At(saved, 50, 100), Color32(255, 0, 0, 255));
}

TEST(SoftwareRasterizerText, AClippedRunWritesOnlyInsideItsClip) {
  // "HHHH" at scale 2 spans 46 × 14 pixels from (2, 2); the clip keeps columns 10..19 and rows 4..7 (top-left
  // origin), so the glyphs' pixels land there and nowhere else.
  engine::DrawList list(60, 20);
  auto& cmd = list.AddText("HHHH", {2, 2}, 18, {255, 255, 255, 255});
  cmd.clip = engine::Rect(10, 4, 10, 4);
  const engine::Image image = engine::SoftwareRasterizer::Render(list);
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, image.height - 1 - y).r == 0) continue;
      (x >= 10 && x < 20 && y >= 4 && y < 8 ? inside : outside)++;
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
}

// A run in the box the layout measured for it (half the size a character): the pixel font, wider than that
// measure, draws at the largest scale that fits, so a run laid beside it (a link beside plain text) is not
// covered; a run without a box keeps the scale of its size.
TEST(SoftwareRasterizerText, ARunDrawsInsideTheBoxTheLayoutMeasured) {
  const auto litColumns = [](float boxWidth) {
    engine::DrawList list(200, 40);
    list.AddText("HHHH", {10, 5}, 30, {255, 255, 255, 255}).boxWidth = boxWidth;
    const engine::Image image = engine::SoftwareRasterizer::Render(list);
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x)
      for (int y = 0; y < image.height; ++y)
        if (image.At(x, y).r != 0) {
          if (first < 0) first = x;
          last = x;
        }
    return std::pair{first, last};
  };
  const auto [boxedFirst, boxedLast] = litColumns(4 * 15);
  EXPECT_EQ(boxedFirst, 10);
  EXPECT_LT(boxedLast, 10 + 60);
  EXPECT_GE(boxedLast, 10 + 40) << "the largest scale that fits, not the smallest";
  const auto [freeFirst, freeLast] = litColumns(0);
  EXPECT_EQ(freeFirst, 10);
  EXPECT_EQ(freeLast, 10 + (4 * 6 - 1) * 3 - 1) << "size 30 draws at scale 3";
}

TEST(HeadlessDump, ListsScenesObjectsComponentsAndPositionsButNotHiddenOnes) {
  Harness h;
  GameObject& board = GameObject::Create("Board");
  GameObject& tile = GameObject::Create("tile 0", &board.transform());
  tile.transform().SetPosition({1, 0, 2});
  tile.AddComponent<SpriteRenderer>().SetEnabled(false);
  GameObject& hidden = GameObject::Create("probe");
  hidden.hideFlags = engine::HideFlags::HideInHierarchy;
  GameObject& off = GameObject::Create("off");
  off.SetActive(false);

  EXPECT_EQ(engine::HeadlessBackend::DumpScenes(),
            "Scene Untitled (active)\n"
            "  Board [Transform] at (0.00, 0.00, 0.00)\n"
            "    tile 0 [Transform, SpriteRenderer (disabled)] at (1.00, 0.00, 2.00)\n"
            "  off (inactive) [Transform] at (0.00, 0.00, 0.00)\n");
}

// A window that keeps the frame it showed, as the desktop one does: a frame is drawn only where it changed.
class KeepingWindow final : public engine::Backend {
 public:
  void PollEvents() override { engine::Input::Sample(); }
  void Present() override {
    engine::DrawList list = ComposeFrame(100, 200);
    area = std::nullopt;
    if (!RedrawNeeded(list)) return;
    area = ChangedArea(list, {});
    KeepShown(std::move(list), false, area.has_value());
  }
  bool IsHeadless() const override { return false; }
  std::string Name() const override { return "keeping"; }
  bool SaveScreenshot(const std::string&) override { return false; }

  // Where the last frame was drawn; none when it was not.
  std::optional<engine::Rect> area;
};

TEST_F(Drawing, AStillFrameIsNotDrawnAgainAndAChangedOneOnlyWhereItChanged) {
  auto window = std::make_shared<KeepingWindow>();
  h.player().SetBackend(window);
  SpriteRenderer& tile = FlatSprite("tile", {255, 0, 0, 255}, {0, 0, 0});
  h.RunFrames(1);
  ASSERT_EQ(window->FramesDrawn(), 1);
  EXPECT_EQ(window->area, engine::Rect(0, 0, 100, 200)) << "the first frame is drawn whole";

  h.RunFrames(5);
  EXPECT_EQ(window->FramesComposed(), 6);
  EXPECT_EQ(window->FramesDrawn(), 1) << "nothing moved";

  // One unit is 20 pixels: the tile at the centre covers 40..60 across and 90..110 down, then 60..80 across.
  tile.transform().SetPosition({1, 0, 0});
  h.RunFrames(1);
  EXPECT_EQ(window->FramesDrawn(), 2);
  ASSERT_TRUE(window->area.has_value());
  const engine::Rect& area = *window->area;
  EXPECT_TRUE(area.xMin() <= 40 && area.yMin() <= 90 && area.xMax() >= 80 && area.yMax() >= 110)
      << "where it was and where it is: " << area;
  EXPECT_TRUE(area.xMin() >= 38 && area.yMin() >= 88 && area.xMax() <= 82 && area.yMax() <= 112)
      << "and a pixel or so to spare, no more: " << area;
  h.RunFrames(3);
  EXPECT_EQ(window->FramesDrawn(), 2) << "still again";

  // Under an opaque fill of the whole frame a move shows nowhere, so it costs no draw.
  const auto cover = SceneRenderer::AddOverlay([](engine::DrawList& list) {
    list.AddRect(engine::Rect(0, 0, 100, 200), {10, 20, 30, 255});
  });
  h.RunFrames(1);
  EXPECT_EQ(window->FramesDrawn(), 3) << "the cover itself is drawn";
  tile.transform().SetPosition({-1, 0, 0});
  h.RunFrames(3);
  EXPECT_EQ(window->FramesDrawn(), 3);
  SceneRenderer::RemoveOverlay(cover);
  h.RunFrames(1);
  EXPECT_EQ(window->FramesDrawn(), 4);
  h.player().SetBackend(nullptr);
}

TEST(SmallChanges, WaitAtMostOneFrameAtSixtyFramesASecondAndLargeOnesNever) {
  using engine::Rect;
  // A 540 x 960 window: 1/16 of it is 32400 pixels.
  struct Case {
    const char* name;
    std::vector<Rect> areas;
    double sinceDrawn;
    bool waits;
  };
  const Case cases[] = {
      {"a pulse one frame after the last drawn", {Rect(27, 293, 66, 89)}, 1.0 / 60, true},
      {"two small ones together", {Rect(27, 293, 66, 89), Rect(154, 809, 52, 52)}, 1.0 / 60, true},
      {"a pulse two frames after", {Rect(27, 293, 66, 89)}, 2.0 / 60, false},
      {"a pulse after a late frame", {Rect(27, 293, 66, 89)}, 0.03, false},
      {"just 1/16 of the window", {Rect(0, 0, 180, 180)}, 1.0 / 60, true},
      {"small ones above 1/16 together", {Rect(0, 0, 180, 180), Rect(300, 300, 10, 10)}, 1.0 / 60, false},
      {"a screen sliding in", {Rect(0, 0, 540, 960)}, 1.0 / 60, false},
      {"nothing changed", {}, 1.0 / 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::Backend::SmallChangeMayWait(c.areas, 540, 960, c.sinceDrawn), c.waits);
  }
}

TEST(HeadlessBackendLoop, SamplesScriptedInputEveryFrameAndCtrlGCyclesTheMonitor) {
  Harness h;
  auto backend = std::make_shared<engine::HeadlessBackend>();
  h.player().SetBackend(backend);
  engine::Input::Reset();
  engine::Input::QueueKey(engine::KeyCode::LeftControl, true);
  engine::Input::QueueKey(engine::KeyCode::G, true);
  h.RunFrames(1);
  EXPECT_TRUE(backend->monitor().IsEnabled());
  EXPECT_EQ(backend->FramesPresented(), 1);
  engine::Input::Reset();
}

TEST(FrameMonitorModes, CycleThroughModesThenOff) {
  engine::FrameMonitor monitor;
  EXPECT_FALSE(monitor.IsEnabled());
  monitor.Cycle();
  EXPECT_EQ(monitor.mode(), engine::FrameMonitor::Mode::FrameRate);
  monitor.RecordFrame(0.020);
  monitor.RecordFrame(0.010);
  EXPECT_DOUBLE_EQ(monitor.AverageFrameSeconds(), 0.015);
  EXPECT_THAT(monitor.Lines(), ::testing::ElementsAre("FPS 67  15.00 ms"));
  monitor.Cycle();
  EXPECT_EQ(monitor.Lines().size(), 2u);
  EXPECT_THAT(monitor.Lines()[1], HasSubstr("MEM"));
  monitor.Cycle();
  EXPECT_EQ(monitor.Lines().size(), 4u);
  monitor.Cycle();
  EXPECT_FALSE(monitor.IsEnabled());
}

}  // namespace backend_tests
