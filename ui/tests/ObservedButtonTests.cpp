/*
 * Tests the observed button, which wraps a toolkit button and adds debouncing, hold mode and
 * awaitable clicks, and then the colour presets that style a text box button. Buttons are built by
 * the fixture and driven by direct calls to their click and pointer methods, with the harness
 * advancing time by 0.1 s a frame. That step matters, because the expected counts depend on how
 * many frames lie between two clicks. The preset tests use a small bundle made in code and then
 * the shipped data file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/tutorial/TutorialFocusTarget.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"
#include "ui/ColorPresetBundle.h"
#include "ui/ObservedButton.h"

namespace observed_button_tests {

using engine::GameObject;

class ObservedButtonTest : public ::testing::Test {
 protected:
  ObservedButtonTest() {
    h.Boot();
    canvas = &GameObject::CreateUI("Canvas").AddComponent<engine::ui::Canvas>();
  }
  // The time scale is global, and a test that stops time would leave it stopped for the tests
  // after it.
  ~ObservedButtonTest() override { engine::Time::SetTimeScale(1); }

  template <typename T = ObservedButton>
  T& Make(bool holdMode = false) {
    GameObject& go = GameObject::CreateUI("Observed", &canvas->transform());
    // The object stays inactive until the toolkit button and the hold mode are set. On an active
    // object the component starts up inside AddComponent and would log that its button is not
    // assigned.
    go.SetActive(false);
    go.AddComponent<engine::ui::Image>();
    auto& toolkit = go.AddComponent<engine::ui::Button>();
    T& button = go.AddComponent<T>();
    button.Button = &toolkit;
    button._enableHoldMode = holdMode;
    go.SetActive(true);
    return button;
  }
  // Calls the handler directly, bypassing the event system, so the toolkit button sees no press
  // and reports no click. Tests add that click themselves where they need it.
  static void Down(ObservedButton& b) {
    engine::ui::PointerEventData e;
    b.OnPointerDown(e);
  }
  static void Up(ObservedButton& b) {
    engine::ui::PointerEventData e;
    b.OnPointerUp(e);
  }

  testing_support::Harness h{0.1};
  engine::ui::Canvas* canvas = nullptr;
};

TEST_F(ObservedButtonTest, ClicksAreDebouncedOnUnscaledTimeAndStreamed) {
  auto& button = Make();
  int clicked = 0, streamed = 0;
  button.Clicked.Subscribe([&] { ++clicked; });
  engine::rx::CompositeDisposable binds;
  button.BindClick([&] { ++streamed; }, binds);
  // With scaled time stopped, a debounce measured on it would never run out, and the click at 0.2
  // s would be refused.
  engine::Time::SetTimeScale(0);

  button.Click();
  EXPECT_EQ(clicked, 1) << "the first click always passes";
  h.RunFrames(1);  // 0.1 s later
  button.Click();
  // The refused click at 0.1 s must not restart the wait: the one at 0.2 s is only 0.1 s after it
  // and still passes, because the time counts from the last accepted click.
  EXPECT_EQ(clicked, 1);
  h.RunFrames(1);  // 0.2 s after the first
  button.Click();
  EXPECT_EQ(clicked, 2);
  EXPECT_EQ(streamed, 2);

  // Only the handler bound through the group goes away. The direct subscription to Clicked goes on
  // counting, which is why the totals differ from here on.
  binds.Dispose();
  h.RunFrames(3);
  button.Click();
  EXPECT_EQ(clicked, 3);
  EXPECT_EQ(streamed, 2) << "disposing the group unbinds";

  // A threshold of zero turns the debounce off, so two clicks in the same frame both count and 3
  // becomes 5.
  button._clickThresholdSeconds = 0;
  button.Click();
  button.Click();
  EXPECT_EQ(clicked, 5);
}

TEST_F(ObservedButtonTest, HoldModeGivesOneClickPerPress) {
  auto& button = Make(true);
  // With the debounce off, a single count can come only from hold mode merging the release and the
  // toolkit's click, not from the second being refused as too early.
  button._clickThresholdSeconds = 0;
  int clicked = 0;
  button.Clicked.Subscribe([&] { ++clicked; });

  // The toolkit reports the release as a click too.
  Down(button);
  Up(button);
  button.Click();
  h.RunFrames(1);
  EXPECT_EQ(clicked, 1);

  // Released away from the button: no toolkit click.
  Down(button);
  Up(button);
  EXPECT_EQ(clicked, 1) << "the release waits for the end of the frame";
  h.RunFrames(1);
  EXPECT_EQ(clicked, 2);

  // Pressed while not interactable.
  button.SetInteractable(false);
  Down(button);
  // Interactable again before the release, so the result depends on the state at the press: a
  // press that was refused must not turn into a click when it is let go.
  button.SetInteractable(true);
  Up(button);
  h.RunFrames(1);
  EXPECT_EQ(clicked, 2);
}

TEST_F(ObservedButtonTest, WaitsCompleteOnAClickAndEndCancelledOnDisposeOrTheirSource) {
  auto& button = Make();
  engine::Task<> wait = button.WaitForClick();
  EXPECT_FALSE(wait.IsCompleted());
  button.Click();
  // The wait is completed inside Click itself, without a frame being run.
  EXPECT_TRUE(wait.Status() == engine::TaskStatus::Succeeded);

  engine::CancellationTokenSource cts;
  engine::Task<> own = button.WaitForClick(cts);
  cts.Cancel();
  EXPECT_TRUE(own.Status() == engine::TaskStatus::Cancelled);

  engine::Task<> pending = button.WaitForClick();
  // Disposing ends open waits as cancelled, so code awaiting a click is released and does not hang
  // on a button that is gone.
  button.Dispose();
  EXPECT_TRUE(pending.Status() == engine::TaskStatus::Cancelled);

  // ClearBinds drops the earlier handlers and makes the button usable again.
  int before = 0, after = 0;
  button.Clicked.Subscribe([&] { ++before; });
  button.ClearBinds();
  button.Clicked.Subscribe([&] { ++after; });
  // Three frames make 0.3 s, past the debounce that the click at the start of this test began.
  h.RunFrames(3);
  engine::Task<> next = button.WaitForClick();
  button.Click();
  EXPECT_EQ(before, 0);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(next.Status() == engine::TaskStatus::Succeeded);
}

TEST_F(ObservedButtonTest, WithoutAWrappedButtonItLogsAndStaysInert) {
  engine::LogCapture log;
  // The object is active when the component is added, so the missing button is reported at once,
  // with the names of the object and its parent to find it by.
  GameObject& go = GameObject::CreateUI("Lonely", &canvas->transform());
  auto& button = go.AddComponent<ObservedButton>();
  EXPECT_TRUE(log.Contains("Button is not assigned! Lonely, parent: Canvas"));
  EXPECT_FALSE(button.interactable());
  int clicked = 0;
  button.Clicked.Subscribe([&] { ++clicked; });
  button.Click();
  EXPECT_EQ(clicked, 0);
}

TEST_F(ObservedButtonTest, FocusTargetAndStyledBox) {
  auto& box = Make<BoxWithTextButton>();
  GameObject& label = GameObject::CreateUI("Label", &box.transform());
  box._text = &label.AddComponent<engine::ui::Text>();
  box._boxImage = box.gameObject().GetComponent<engine::ui::Image>();
  ElementUIStylePreset style;
  style._colorPreset = EColorPreset::Gold;
  // The main colour goes to the text and the button colour to the box image. The two differ, so a
  // swap would be noticed.
  style._presets = {{EElementUI::Main, {1, 0.8f, 0, 1}}, {EElementUI::Button, {0.2f, 0.2f, 0.2f, 1}}};
  box.Setup(style);
  box.SetText("Buy");
  EXPECT_EQ(box._text->color(), (engine::Color{1, 0.8f, 0, 1}));
  EXPECT_EQ(box._boxImage->color(), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(box._text->text(), "Buy");

  TutorialFocusTarget target = box.AsTutorialFocusTarget();
  EXPECT_EQ(target.ObservedButton.get(), &box);
  EXPECT_EQ(target.Image.get(), box._boxImage.get());
  // The target refers to the box's own transform, cast to the base type so that the two pointers
  // can be compared.
  EXPECT_EQ(static_cast<engine::Transform*>(target.PlaceRect.get()), &box.transform());
}

TEST(ColorPresetBundleTest, LookUpsTakeTheFirstMatchAndMissesLogTheirFallbacks) {
  ColorPresetBundle bundle;
  bundle.name = "UIColors";
  // The colour is listed twice on purpose: the first entry, green, has to win over the white one.
  bundle._mainColorPresets = {{EMainColors::OldDollar, {0, 1, 0, 1}}, {EMainColors::OldDollar, {1, 1, 1, 1}}};
  bundle._stylePresets = {ElementUIStylePreset{EColorPreset::Gold, {{EElementUI::Label, {1, 0, 0, 1}}}}};
  EXPECT_EQ(bundle.GetMainColor(EMainColors::OldDollar), (engine::Color{0, 1, 0, 1}));
  ASSERT_TRUE(bundle.GetColorScheme(EColorPreset::Gold));
  EXPECT_EQ(bundle.GetColorScheme(EColorPreset::Gold)->TryGetColor(EElementUI::Label), (engine::Color{1, 0, 0, 1}));

  engine::LogCapture log;
  // A missing colour gives fully transparent black and a missing scheme gives null, each with a
  // log line that names the bundle. Callers have to check a scheme before using it, but can use a
  // colour as it is.
  EXPECT_EQ(bundle.GetMainColor(EMainColors::Belomor), (engine::Color{0, 0, 0, 0}));
  EXPECT_TRUE(log.Contains("UIColors: No main color found for color Belomor"));
  EXPECT_FALSE(bundle.GetColorScheme(EColorPreset::Ocean));
  EXPECT_TRUE(log.Contains("UIColors: No preset found for color Ocean"));
  EXPECT_EQ(bundle.GetColorScheme(EColorPreset::Gold)->TryGetColor(EElementUI::Layer3), (engine::Color{0, 0, 0, 0}));
  EXPECT_TRUE(log.Contains("Layer3 not found for color Gold"));
}

TEST(ColorPresetBundleTest, TheShippedBundleHasEverySchemeWithEveryPartAndEveryMainColour) {
  engine::LogCapture log;
  ColorPresetBundle bundle =
      ColorPresetBundle::Load(testing_support::ShippedDataFolder() + "/content/color_presets.json");
  for (EColorPreset preset : engine::Enum::GetValues<EColorPreset>()) {
    auto scheme = bundle.GetColorScheme(preset);
    ASSERT_TRUE(scheme) << engine::Enum::ToString(preset);
    // A miss returns alpha 0, so an alpha above 0 shows that the entry was found. A new enum value
    // without an entry in the data file makes this test fail.
    for (EElementUI element : engine::Enum::GetValues<EElementUI>()) EXPECT_GT(scheme->TryGetColor(element).a, 0);
  }
  for (EMainColors color : engine::Enum::GetValues<EMainColors>()) EXPECT_GT(bundle.GetMainColor(color).a, 0);
  // Misses are logged, so an empty log confirms that no lookup above fell back to a default.
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace observed_button_tests
