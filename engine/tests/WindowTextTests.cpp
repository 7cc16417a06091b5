// The window's text images on SDL's offscreen (dummy) video driver: a label that fades, changes colour or
// scales keeps the image it was made with, and once it stands still it is drawn at its own size and no more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/Harness.h"

namespace window_text_tests {

using engine::SceneRenderer;
using testing_support::Harness;

struct Look {
  float size = 30;
  engine::Color32 color{255, 255, 255, 255};
};

class WindowTexts : public ::testing::Test {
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
};

TEST_F(WindowTexts, AFadingRecolouredOrScaledLabelKeepsItsImageAndSettlesAtItsOwnSize) {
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

}  // namespace window_text_tests
