// The window on SDL's offscreen (dummy) video driver, whose picture stays between frames as a software window's
// does: changed frames are drawn in it where they changed, and its text images outlive fades and scale tweens.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/Harness.h"

namespace sdl_window_tests {

using engine::SceneRenderer;
using testing_support::Harness;

struct Look {
  float size = 30;
  engine::Color32 color{255, 255, 255, 255};
};

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") &&
        !std::filesystem::exists("/usr/share/fonts/TTF/DejaVuSans.ttf"))
      GTEST_SKIP() << "no font to draw texts with";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlBackend::Options options;
    options.width = 200;
    options.height = 100;
    std::string error;
    window = engine::SdlBackend::Create(h.player(), options, &error);
    if (!window) GTEST_SKIP() << "no offscreen window: " << error;
    h.player().SetBackend(window);
    overlay = SceneRenderer::AddOverlay([this](engine::DrawList& list) {
      list.Clear({0, 0, 0, 255});
      list.AddText("Weekly calendar", {100, 50}, look.size, look.color, true);
      if (extra) extra(list);
    });
  }
  void TearDown() override {
    if (overlay) SceneRenderer::RemoveOverlay(*overlay);
    if (window) h.player().SetBackend(nullptr);
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
  }

  Harness h;
  std::shared_ptr<engine::SdlBackend> window;
  std::optional<SceneRenderer::OverlayId> overlay;
  Look look;
  std::function<void(engine::DrawList&)> extra;
};

TEST_F(SdlWindow, ChangedFramesDrawnWhereTheyChangedLeaveTheWindowAsAFrameDrawnWhole) {
  engine::Vector2 at{10, 10};
  float spin = 0;
  extra = [&](engine::DrawList& list) {
    list.AddRect(engine::Rect(at.x, at.y, 12, 9), {250, 200, 40, 255});
    const engine::Vector2 corners[4] = {{150 + spin, 70}, {170, 70 + spin}, {170 - spin, 90}, {150, 90 - spin}};
    list.AddQuad(corners, engine::Rect(0, 0, 1, 1), {40, 220, 90, 200});
  };
  h.RunFrames(3);
  // A box walks across in fractions of a pixel and over the label, a quad turns far from it, the label fades.
  for (int frame = 0; frame < 40; ++frame) {
    at = {10 + frame * 3.3f, 10 + frame * 0.9f};
    spin = static_cast<float>(frame % 10);
    look.color.a = static_cast<std::uint8_t>(255 - frame * 3);
    h.RunFrames(1);
  }
  ASSERT_TRUE(window->DrawsInPlace()) << "the offscreen window keeps its picture";
  h.RunFrames(3);
  const std::vector<std::uint32_t> inPlace = window->WindowPixels();
  const int drawn = window->FramesDrawn();
  h.RunFrames(5);
  EXPECT_EQ(window->FramesDrawn(), drawn) << "a still frame is not drawn";
  const std::string path = testing::TempDir() + "sdl_window_whole.png";
  ASSERT_TRUE(window->SaveScreenshot(path));
  std::filesystem::remove(path);
  const std::vector<std::uint32_t> whole = window->WindowPixels();
  ASSERT_EQ(inPlace.size(), whole.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) differ += inPlace[i] != whole[i];
  EXPECT_EQ(differ, 0u) << "pixels that the changes left behind";
  // The screenshot drew over the window: the next frame is drawn again.
  h.RunFrames(1);
  EXPECT_EQ(window->FramesDrawn(), drawn + 1);
}

TEST_F(SdlWindow, AStillOrGentlyMovingScreenIsComposedEveryOtherFrameAndALargeChangeOrInputEveryFrame) {
  int frame = 0;
  struct Case {
    const char* name;
    std::function<void(engine::DrawList&, int)> draw;
    bool input;
    int composed, drawn;  // of 20 frames at 60 a second
  };
  const auto pulse = [](engine::DrawList& list, int f) {
    list.AddRect(engine::Rect(5, 5, 8, 8), {static_cast<std::uint8_t>(f * 5), 0, 0, 255});
  };
  const Case cases[] = {
      {"still", nullptr, false, 10, 0},
      {"a small pulse", pulse, false, 10, 10},
      {"a screen changing whole",
       [](engine::DrawList& list, int f) {
         list.AddRect(engine::Rect(0, 0, 200, 100), {0, static_cast<std::uint8_t>(f * 10), 0, 255});
       },
       false, 20, 20},
      {"still, with the mouse moving", nullptr, true, 20, 0},
      // A small change is drawn at most every other frame all the same.
      {"a small pulse, with the mouse moving", pulse, true, 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    extra = [&](engine::DrawList& list) {
      if (c.draw) c.draw(list, frame);
    };
    h.RunFrames(10);
    const int composed = window->FramesComposed(), drawn = window->FramesDrawn();
    for (int i = 0; i < 20; ++i) {
      ++frame;
      if (c.input) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = 20 + frame % 7;
        motion.motion.y = 30;
        SDL_PushEvent(&motion);
      }
      h.RunFrames(1);
    }
    EXPECT_NEAR(window->FramesComposed() - composed, c.composed, 1);
    EXPECT_NEAR(window->FramesDrawn() - drawn, c.drawn, 1);
  }
}

TEST_F(SdlWindow, AFadingRecolouredOrScaledLabelKeepsItsImageAndSettlesAtItsOwnSize) {
  struct Case {
    const char* name;
    std::function<Look(float)> at;  // the look at a point of the tween, 0 to 1
    int mostMadeWhileMoving;
  };
  const Case cases[] = {
      {"fades in", [](float t) { return Look{30, {255, 255, 255, static_cast<std::uint8_t>(255 * t)}}; }, 0},
      {"changes colour",
       [](float t) { return Look{30, {static_cast<std::uint8_t>(255 * t), 40, 200, 255}}; }, 0},
      // From 12 to 24 pixels and back in a third of a second, where each of the 13 sizes used to get its own
      // image: one for each quarter larger, or for each 0.15 s of drawing smaller.
      {"scales up to twice its size", [](float t) { return Look{15 + 15 * t}; }, 4},
      {"scales down to half its size", [](float t) { return Look{30 - 15 * t}; }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    look = c.at(0);
    h.RunFrames(30);
    const int before = window->TextImagesMade();
    // The tween: a third of a second, a new look each frame.
    for (int frame = 1; frame <= 20; ++frame) {
      look = c.at(static_cast<float>(frame) / 20);
      h.RunFrames(1);
    }
    EXPECT_LE(window->TextImagesMade() - before, c.mostMadeWhileMoving);
    // Settled: a moment later the label is made at its own size if it was drawn scaled, then drawn no more.
    h.RunFrames(30);
    EXPECT_LE(window->TextImagesMade() - before, c.mostMadeWhileMoving + 1);
    const int drawn = window->FramesDrawn();
    h.RunFrames(10);
    EXPECT_EQ(window->FramesDrawn(), drawn) << "a still label costs no draw";
  }
}

// A picture scaled up far past the window (a board's ground) under a small change: drawn only where the change
// is, it is cut to that area at whole texels, and the window ends as the frame drawn whole shows it, within a shade.
TEST_F(SdlWindow, APictureLargerThanTheWindowDrawnWhereAFrameChangedMatchesTheFrameDrawnWhole) {
  auto ground = engine::Texture2D::Create(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      ground->SetPixel(x, y, engine::Color(0.1f + 0.1f * x, 0.8f - 0.09f * y, (x + y) % 2 ? 0.2f : 0.7f, 1));
  ground->Apply();
  engine::Vector2 at{40, 30};
  extra = [&](engine::DrawList& list) {
    const engine::Vector2 corners[4] = {{-310.5f, -170.25f}, {490.5f, -170.25f}, {490.5f, 230.75f}, {-310.5f, 230.75f}};
    list.AddQuad(corners, engine::Rect(0, 0, 1, 1), {255, 255, 255, 255}, ground);
    list.AddRect(engine::Rect(at.x, at.y, 6, 5), {250, 40, 40, 255});
  };
  h.RunFrames(3);
  for (int frame = 0; frame < 20; ++frame) {
    at = {40 + frame * 4.3f, 30 + frame * 1.7f};
    h.RunFrames(1);
  }
  ASSERT_TRUE(window->DrawsInPlace());
  h.RunFrames(3);
  const std::vector<std::uint32_t> inPlace = window->WindowPixels();
  const std::string path = testing::TempDir() + "sdl_window_ground.png";
  ASSERT_TRUE(window->SaveScreenshot(path));
  std::filesystem::remove(path);
  const std::vector<std::uint32_t> whole = window->WindowPixels();
  ASSERT_EQ(inPlace.size(), whole.size());
  // Cut, the copy's place and size round to other whole pixels: its filtering may differ by a shade, no more.
  int most = 0;
  for (std::size_t i = 0; i < whole.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      most = std::max(most, std::abs(static_cast<int>((inPlace[i] >> shift) & 255) -
                                     static_cast<int>((whole[i] >> shift) & 255)));
  EXPECT_LE(most, 6) << "the area passes left pixels unlike the whole frame";
}

// The line printed at quit: the frames counted, the work's average and worst, and its median and 99th percentile,
// which lie between the fastest frame and the worst.
TEST_F(SdlWindow, TheRunSummaryGivesTheMedianAndThe99thPercentileOfTheFramesWork) {
  float x = 0;
  extra = [&](engine::DrawList& list) { list.AddRect(engine::Rect(x, 0, 200, 100), {0, 90, 0, 255}); };
  for (int frame = 0; frame < 30; ++frame) {
    x = static_cast<float>(frame % 3);
    h.RunFrames(1);
  }
  const std::string summary = window->RunSummary();
  std::smatch m;
  ASSERT_TRUE(std::regex_match(summary, m,
                               std::regex(R"(\d+ frames \(\d+ composed, \d+ drawn\): [0-9.]+ ms of work per frame on )"
                                          R"(average \(([0-9.]+) ms worst\), [0-9.]+ ms between frames; work median )"
                                          R"(([0-9.]+) ms, 99th percentile ([0-9.]+) ms)")))
      << summary;
  const double worst = std::stod(m[1]), median = std::stod(m[2]), p99 = std::stod(m[3]);
  EXPECT_GT(median, 0);
  EXPECT_LE(median, p99);
  EXPECT_LE(p99, worst + 0.01);
  EXPECT_NEAR(window->MedianWorkSeconds() * 1000, median, 0.006);
}

}  // namespace sdl_window_tests
