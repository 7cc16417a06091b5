/*
 * Drives a slider, a toggle, a scroll rect and an input field the way a player would, through
 * simulated presses, moves and queued keys, and checks the resulting state. Each test builds its
 * control from fixture nodes, hooks a listener that records notifications in a local vector, then
 * compares both the control and that record. Pointer positions are screen pixels, with the
 * controls centred on (540, 960), so expected values follow from the box sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

namespace controls_tests {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using namespace engine::ui;

class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnChange) {
  auto& rt = Box("Slider", {0, 0}, {400, 40}).rectTransform();
  auto& fill = Node("Fill", {0, 0}, {0, 0}, &rt);
  fill.SetAnchorMin({0, 0});
  auto& slider = rt.gameObject().AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  std::vector<float> seen;
  slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // In order: a half goes to the even neighbour (2.5 to 2, 3.5 to 4), and values outside 0 to 10
  // are pulled back to the nearer end.
  const std::pair<float, float> cases[] = {{2.5f, 2}, {3.5f, 4}, {4.4f, 4}, {11, 10}, {-1, 0}};
  for (const auto& [in, out] : cases) {
    slider.SetValue(in);
    EXPECT_EQ(slider.value(), out) << in;
  }
  // 4.4 rounds to the value it already had: no notification.
  EXPECT_EQ(seen, (std::vector<float>{2, 4, 10, 0}));
  // The record must still hold four entries after this, yet the fill has to follow: 5 of 10 puts
  // its right anchor at 0.5.
  slider.SetValueWithoutNotify(5);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
  EXPECT_FLOAT_EQ(fill.anchorMax().x, 0.5f);

  // Pressing at three quarters of the track sets the value there.
  Press({340 + 300, 960});
  EXPECT_EQ(slider.value(), 8);  // 7.5 rounds half to even
  Release({640, 960});
  // Running right to left, the same point is a quarter of the way along.
  slider.direction = Slider::Direction::RightToLeft;
  Press({340 + 300, 960});
  EXPECT_EQ(slider.value(), 2);  // 2.5 rounds half to even
  Release({640, 960});
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheck) {
  auto& box = Box("Toggle", {0, 0}, {100, 100});
  auto& check = Box("Check", {0, 0}, {50, 50}, &box.transform());
  // The check lies over the centre of the box, where the tap lands, so it is taken out of hit
  // testing.
  check.raycastTarget = false;
  auto& toggle = box.gameObject().AddComponent<Toggle>();
  toggle.graphic = &check;
  std::vector<bool> seen;
  toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  // A new toggle starts on, so the first tap turns it off.
  Tap({540, 960});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  // Setting the state it already has adds nothing to the record, which is why one entry is
  // expected at the end.
  toggle.SetIsOn(false);
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.enabled());
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  toggle.SetInteractable(false);
  Tap({540, 960});
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(ControlsTest, ScrollRectDragsContentAndClampsToItsBounds) {
  auto& view = Box("View", {0, 0}, {400, 400});
  view.gameObject().AddComponent<RectMask2D>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  auto& content = Node("Content", {0, 0}, {400, 1000}, &view.transform());
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  content.SetPivot({0.5f, 1});
  // The horizontal anchors now stretch across the view, so a width delta of 0 means the view's own
  // 400; the height stays 1000.
  content.SetSizeDelta({0, 1000});
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.movementType = ScrollRect::MovementType::Clamped;
  scroll.inertia = false;
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
  std::vector<Vector2> changes;
  scroll.onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });

  Press({540, 900});
  MoveTo({540, 950});
  MoveTo({540, 1020});
  Release({540, 1020});
  // The drag counts from where it began (950, past the threshold), not from the press.
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 70);
  // Content of 1000 in a view of 400 leaves 600 to scroll, and 1 is the top, so 70 scrolled gives
  // about 0.883.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 70.0f / 600, 1e-4f);
  EXPECT_FALSE(changes.empty());

  // Far past the end: clamped at the bottom.
  Press({540, 800});
  MoveTo({540, 850});
  // Counted from 850, this drag asks for 850 more on top of 70, far beyond the 600 available.
  MoveTo({540, 1700});
  Release({540, 1700});
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 600);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-4f);

  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 300);
}

TEST_F(ControlsTest, InputFieldTakesTypedTextUntilEnter) {
  auto& box = Box("Field", {0, 0}, {400, 80});
  auto& label = Node("Text", {0, 0}, {400, 80}, &box.transform()).gameObject().AddComponent<Text>();
  label.raycastTarget = false;
  auto& field = box.gameObject().AddComponent<InputField>();
  field.textComponent = &label;
  field.characterLimit = 4;
  // Returning 0 drops the character; lower-case ASCII letters become capitals.
  field.onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
    if (c == U'!') return 0;
    return c >= U'a' && c <= U'z' ? c - 32 : c;
  };
  std::vector<std::string> ended;
  field.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  Tap({540, 960});
  EXPECT_TRUE(field.isFocused());
  // The dropped "!" does not use up the limit of 4, so "d" still fits and "e" is refused.
  Input::QueueText("ab!cde");
  h.RunFrames(1);
  EXPECT_EQ(field.text(), "ABCD");
  Input::QueueKey(KeyCode::Backspace, true);
  h.RunFrames(1);
  Input::QueueKey(KeyCode::Backspace, false);
  Input::QueueKey(KeyCode::Return, true);
  h.RunFrames(1);
  EXPECT_EQ(field.text(), "ABC");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"ABC"}));
  EXPECT_EQ(label.text(), "ABC");
}

}  // namespace controls_tests
