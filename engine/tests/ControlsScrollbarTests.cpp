/*
 * Drives the scrollbar, scroll view, button and dropdown through their setters and through
 * simulated pointer events. It checks that values stay in range, that listeners hear only real
 * changes, and that a scroll view and its bar update each other in both directions. Positions are
 * absolute screen points around a centre of (540, 960), so the expected numbers follow from the
 * box sizes given in each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Controls.h"

namespace controls_scrollbar_tests {

using engine::RectTransform;
using engine::Vector2;
using namespace engine::ui;

class ControlsScrollbarTest : public UiFixture {
 protected:
  // A vertical bar 20 × 400 at the screen centre (y 760..1160) with a handle filling its track.
  Scrollbar& Bar() {
    auto& track = Box("Bar", {0, 0}, {20, 400});
    // The handle has no size of its own, so its rectangle comes entirely from the anchors that the
    // bar sets.
    auto& handle = Node("Handle", {0, 0}, {0, 0}, &track.transform());
    handle.gameObject().AddComponent<Image>();
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    bar.direction = Scrollbar::Direction::BottomToTop;
    bar.handleRect = &handle;
    return bar;
  }
};

TEST_F(ControlsScrollbarTest, ValueSnapsToStepsAndPlacesTheHandle) {
  auto& bar = Bar();
  std::vector<float> seen;
  bar.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // A handle a quarter long leaves 0.75 of the track to move in, so its lower anchor is value ×
  // 0.75: 0.5 gives 0.375.
  bar.SetSize(0.25f);
  struct Case {
    float in;
    int steps;
    float value;
    float handleMin;  // anchor along the track
  };
  const Case cases[] = {
      {0.5f, 0, 0.5f, 0.375f},  {1.5f, 0, 1, 0.75f}, {-1, 0, 0, 0},
      {0.4f, 3, 0.5f, 0.3333f},  // three steps: 0, 0.5, 1; the handle is at least a third long
      {0.8f, 3, 1, 0.6667f},
  };
  for (const auto& c : cases) {
    // Set before the value, because the value is rounded to the steps then in force. With three
    // steps, 0.4 lies nearest to 0.5; the handle grows to a third, so its lower anchor is 0.5 ×
    // 0.6667.
    bar.SetNumberOfSteps(c.steps);
    bar.SetValue(c.in);
    EXPECT_FLOAT_EQ(bar.value(), c.value) << c.in;
    EXPECT_NEAR(bar.handleRect->anchorMin().y, c.handleMin, 1e-3f) << c.in;
  }
  // Listeners get the clamped and snapped values, not the raw input: 1.5 is reported as 1 and -1
  // as 0.
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1, 0, 0.5f, 1}));
  bar.SetValueWithoutNotify(0.25f);
  EXPECT_EQ(seen.size(), 5u);

  // Top to bottom mirrors the handle.
  bar.SetNumberOfSteps(0);
  bar.direction = Scrollbar::Direction::TopToBottom;
  // Value 0 now means the top, so the quarter-long handle spans 0.75 to 1.
  bar.SetValue(0);
  EXPECT_FLOAT_EQ(bar.handleRect->anchorMin().y, 0.75f);
  EXPECT_FLOAT_EQ(bar.handleRect->anchorMax().y, 1);
}

TEST_F(ControlsScrollbarTest, ScrollRectAndBarFollowEachOther) {
  auto& view = Box("View", {200, 0}, {400, 400});
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  auto& content = Node("Content", {0, 0}, {0, 1000}, &view.transform());
  // Anchors and pivot at the top edge make anchoredPosition().y the distance scrolled: 0 at the
  // top and 1000 - 400 = 600 at the bottom.
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0.5f, 1});
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.movementType = ScrollRect::MovementType::Clamped;
  auto& bar = Bar();
  scroll.SetVerticalScrollbar(&bar);
  // At the top, showing 400 of 1000.
  EXPECT_FLOAT_EQ(bar.value(), 1);
  EXPECT_NEAR(bar.size(), 0.4f, 1e-5f);

  scroll.SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(bar.value(), 0.25f, 1e-5f);
  // The other direction: the bar's 0 is the bottom, so the content moves the full 600.
  bar.SetValue(0);
  EXPECT_NEAR(content.anchoredPosition().y, 600, 1e-3f);

  // Grab the handle (bottom 40 % of the track: y 760..920) and drag it to the top.
  Press({540, 840});
  MoveTo({540, 900});
  // The handle is 160 long on a track of 400, leaving 240 of travel. Going from 840 to 1080 covers
  // exactly that, so the value goes from 0 to 1.
  MoveTo({540, 1080});
  Release({540, 1080});
  EXPECT_NEAR(bar.value(), 1, 1e-4f);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f);

  // Content that grows is seen by the bar at the next frame.
  content.SetSizeDelta({0, 2000});
  h.RunFrames(1);
  EXPECT_NEAR(bar.size(), 0.2f, 1e-5f);
  scroll.SetVerticalScrollbar(nullptr);
  // Once detached, the bar may move without taking the content along.
  bar.SetValue(0);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ControlsScrollbarTest, SelectableIsHighlightedWhilePointedAt) {
  auto& image = Box("Button", {0, 0}, {200, 100});
  auto& button = image.gameObject().AddComponent<Button>();
  // Without a fade, a single frame is enough for the tint to reach its final colour.
  button.colors.fadeDuration = 0;
  // Touch: no hover without a press.
  MoveTo({540, 960});
  EXPECT_EQ(button.currentState(), Selectable::State::Normal);
  MoveTo({100, 100});
  // Set while the pointer is outside the button, so nothing changes until the next move. The
  // button covers x 440..640 and y 910..1010.
  engine::ui::EventSystem::current()->hoverWithoutPress = true;
  EXPECT_EQ(button.currentState(), Selectable::State::Normal);
  MoveTo({540, 960});
  EXPECT_EQ(button.currentState(), Selectable::State::Highlighted);
  h.RunFrames(1);
  // The state's tint goes to the renderer colour, apart from the image's own colour, which is
  // checked at the end.
  EXPECT_EQ(image.canvasRendererColor, button.colors.highlightedColor);
  Press({540, 960});
  EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
  // A touch that ends leaves the button: no hover remains.
  Release({540, 960});
  EXPECT_EQ(button.currentState(), Selectable::State::Normal);
  // After a release, a fresh move is needed before the button is highlighted again.
  MoveTo({545, 960});
  EXPECT_EQ(button.currentState(), Selectable::State::Highlighted);
  MoveTo({100, 100});
  EXPECT_EQ(button.currentState(), Selectable::State::Normal);
  // The real colour stays untouched.
  EXPECT_EQ(image.color(), engine::Color::white());
}

TEST_F(ControlsScrollbarTest, DropdownKeepsItsValueInsideTheOptions) {
  auto& caption = Node("Caption", {0, 0}, {200, 50}).gameObject().AddComponent<Text>();
  auto& dropdown = Box("Dropdown", {0, 100}, {200, 50}).gameObject().AddComponent<Dropdown>();
  dropdown.captionText = &caption;
  std::vector<int> seen;
  dropdown.onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  dropdown.AddOptions({"Low", "Medium", "High"});
  EXPECT_EQ(caption.text(), "Low");
  // 2 is a change and is reported. 7 is clamped to the last index, again 2, so listeners hear
  // nothing. -3 becomes 0 and is reported, which leaves {2, 0}.
  dropdown.SetValue(2);
  dropdown.SetValue(7);
  dropdown.SetValue(-3);
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(seen, (std::vector<int>{2, 0}));
  // The caption follows the value even when listeners are not told.
  dropdown.SetValueWithoutNotify(1);
  EXPECT_EQ(caption.text(), "Medium");
  EXPECT_EQ(seen.size(), 2u);
  // With no options left there is nothing to name, so the caption is emptied instead of keeping
  // "Medium".
  dropdown.ClearOptions();
  EXPECT_EQ(caption.text(), "");
}

}  // namespace controls_scrollbar_tests
