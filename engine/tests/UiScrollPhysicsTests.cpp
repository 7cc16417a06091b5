#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Controls.h"

namespace ui_scroll_physics_tests {

using engine::RectTransform;
using engine::Vector2;
using namespace engine::ui;

// A 400 × 400 vertical list at the screen centre (x 340..740, y 760..1160) with a content of `height`
// hanging from its top edge.
class UiScrollPhysicsTest : public UiFixture {
 protected:
  void Build(float height) {
    auto& view = Box("View", {0, 0}, {400, 400});
    view.gameObject().AddComponent<RectMask2D>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &Node("Content", {0, 0}, {0, height}, &view.transform());
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    scroll->content = content;
    scroll->horizontal = false;
  }
  // Press, cross the drag threshold, then move by `dy` in `steps` frames.
  void Drag(float fromY, float dy, int steps) {
    Press({540, fromY});
    MoveTo({540, fromY + (dy > 0 ? 20.0f : -20.0f)});
    for (int i = 1; i <= steps; ++i) MoveTo({540, fromY + (dy > 0 ? 20.0f : -20.0f) + dy * i / steps});
  }
  float Y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(UiScrollPhysicsTest, ElasticPullPastTheTopIsDampedAndSettlesBackWithoutOvershoot) {
  Build(1000);
  Drag(1000, -200, 1);
  // rubber(200, 400) = (1 − 1 / (200 × 0.55 / 400 + 1)) × 400
  EXPECT_NEAR(Y(), -(1 - 1 / (200 * 0.55f / 400 + 1)) * 400, 0.01f);
  Release({540, 780});
  float lowest = Y();
  for (int frame = 0; frame < 60; ++frame) {
    h.RunFrames(1);
    EXPECT_LE(Y(), 1e-3f) << "overshot the bound at frame " << frame;
    lowest = std::min(lowest, Y());
    if (frame == 30) {
      EXPECT_GT(Y(), -1.0f) << "still far out after half a second";
    }
  }
  EXPECT_NEAR(Y(), 0, 1e-3f);
  EXPECT_EQ(scroll->velocity, Vector2::zero());
  EXPECT_GT(lowest, -200.0f);

  // Clamped never leaves the bounds, even while dragging.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(1000, -200, 2);
  EXPECT_NEAR(Y(), 0, 1e-3f);
  Release({540, 780});
}

TEST_F(UiScrollPhysicsTest, InertiaCarriesTheContentOnAndDecaysByTheDecelerationRate) {
  Build(5000);
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(800, 300, 5);
  Release({540, 1120});
  h.RunFrames(1);
  const float v0 = scroll->velocity.y, y0 = Y();
  ASSERT_GT(v0, 100.0f) << "a fast upward drag leaves an upward velocity";
  h.RunFrames(1);
  const float dt = static_cast<float>(h.Step());
  EXPECT_NEAR(scroll->velocity.y, v0 * std::pow(0.135f, dt), 0.01f);
  EXPECT_NEAR(Y() - y0, scroll->velocity.y * dt, 0.01f);
  // Slowing under 1 unit/s stops it outright.
  h.RunFor(20);
  EXPECT_EQ(scroll->velocity.y, 0);
  const float rest = Y();
  EXPECT_GT(rest, y0);
  h.RunFrames(3);
  EXPECT_EQ(Y(), rest);

  // Without inertia the content stays where it was let go, and StopMovement ends a glide.
  scroll->inertia = false;
  Drag(800, 100, 3);
  Release({540, 920});
  const float released = Y();
  h.RunFrames(10);
  EXPECT_EQ(Y(), released);
  scroll->inertia = true;
  Drag(800, 300, 3);
  Release({540, 1120});
  scroll->StopMovement();
  const float stopped = Y();
  h.RunFrames(5);
  EXPECT_EQ(Y(), stopped);
}

}  // namespace ui_scroll_physics_tests
