/*
 * Runs a result view made from its template through showing, restyling and hiding on a clock the
 * test steps by hand, then checks how the records passed to it compare and print. The show and
 * hide states get a known length, so the part of a state that the view waits for can be read as
 * seconds. Where timing matters, shows and hides start from inside a frame through small
 * coroutines, which adds a frame to the measured wait. Other tests call the view directly and
 * check what changed before any frame ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/presentation/ResultView.h"
#include "economy/presentation/ResultViewData.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/ColorPresetBundle.h"

namespace result_view_tests {

// Every layer colour but Layer3.
std::shared_ptr<const ElementUIStylePreset> Style() {
  // Each call makes a new instance, which the record tests rely on to get two equal-looking but
  // different styles.
  auto style = std::make_shared<ElementUIStylePreset>();
  style->_colorPreset = EColorPreset::Gold;
  style->_presets = {{EElementUI::Label, {1, 0.9f, 0.2f, 1}},
                     {EElementUI::Layer1, {0.1f, 0.1f, 0.1f, 1}},
                     {EElementUI::Layer2, {0.2f, 0.2f, 0.2f, 1}},
                     {EElementUI::Layer4, {0.4f, 0.4f, 0.4f, 1}}};
  return style;
}

// Starts the show from the frame's task stage, as the game's flows do, so the animator takes the trigger in
// the same frame.
engine::Task<> ShowInFrame(ResultView* view, ResultViewData data) {
  // The data is taken by value because the coroutine suspends here before using it; a reference to
  // a temporary at the call would be dead on resuming.
  co_await engine::NextFrame();
  engine::Task<> shown = view->ShowResult(data);
  co_await shown;
}

engine::Task<> HideInFrame(ResultView* view, EWindowEffectsMode mode) {
  // Waits for the frame like ShowInFrame, so the trigger is taken in the same frame.
  co_await engine::NextFrame();
  engine::Task<> hidden = view->Hide(mode);
  co_await hidden;
}

class ResultViewTest : public ::testing::Test {
 protected:
  ResultViewTest() {
    harness.Boot();
    // Waits end on whole steps of 0.01 s, so the tolerance of 0.025 used below allows two and a
    // half steps.
    harness.SetStep(0.01);
    engine::GameObject& root = engine::Instantiate(ResultView::MakeTemplate());
    view = root.GetComponent<ResultView>();
    // One-second states make a wait in seconds equal to the fraction of the state: 0.75 of Show is
    // 0.75 s.
    view->_animator->OverrideStateLength("Show", 1.0f);
    view->_animator->OverrideStateLength("Hide", 1.0f);
  }

  // Seconds of frames until the task completes.
  double SecondsUntil(engine::Task<>& task) {
    const double start = engine::Time::timeAsDouble();
    harness.RunUntil([&task] { return task.IsCompleted(); });
    return engine::Time::timeAsDouble() - start;
  }

  testing_support::Harness harness;
  // Built before the constructor body runs, so the counts in the tests also take in whatever is
  // logged during boot and instantiation.
  engine::LogCapture log;
  ResultView* view = nullptr;
};

TEST_F(ResultViewTest, ShowingSetsTheTitlesStyleAndContainerAndWaitsThreeQuartersOfTheShowState) {
  // Switches the container off first, so that finding it active below proves the show turned it
  // on.
  view->HideResult();
  engine::Task<> shown = ShowInFrame(view, {"You won", "Well played", Style()});
  // Lets ShowInFrame pass its first wait and call ShowResult; before this frame the view is
  // untouched.
  harness.RunFrames(1);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_TRUE(view->_resultContainer->activeSelf());
  EXPECT_EQ(view->_titleText->text(), "You won");
  EXPECT_EQ(view->_titleDownText->text(), "Well played");
  EXPECT_TRUE(view->_titleText->color() == (engine::Color{1, 0.9f, 0.2f, 1}));
  EXPECT_FALSE(shown.IsCompleted()) << log.Dump();
  const double waited = SecondsUntil(shown);
  EXPECT_NEAR(waited, 0.76, 0.025) << "one frame, then 0.75 of the one-second show state";
  // The wait ends a quarter of a second before the state does, so the animator is still in Show.
  EXPECT_TRUE(view->_animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
}

TEST_F(ResultViewTest, EmptyTitlesHideTheirObjectsAndTheRestStillShows) {
  // Called outside a frame on purpose of no timing check: titles, container and background are set
  // before the first wait, so they can be read without running a frame.
  engine::Task<> shown = view->ShowResult({"", "", Style()});
  EXPECT_FALSE(view->_titleText->gameObject().activeSelf());
  EXPECT_FALSE(view->_titleDownText->gameObject().activeSelf());
  EXPECT_TRUE(view->_resultContainer->activeSelf());
  // Checks the parents as well: an active background under an inactive root would fail here.
  EXPECT_TRUE(view->_backgroundView->gameObject().activeInHierarchy());
  harness.RunUntil([&] { return shown.IsCompleted(); });
  EXPECT_TRUE(view->_animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
}

TEST_F(ResultViewTest, EachLayerTakesItsStyleColourAndAMissingOneIsTransparent) {
  view->ChangeStyle(*Style());
  const RhombusBackgroundView& background = *view->_backgroundView;
  EXPECT_TRUE(background.layerImage1[0]->color() == (engine::Color{0.1f, 0.1f, 0.1f, 1}));
  EXPECT_TRUE(background.layerImage2[0]->color() == (engine::Color{0.2f, 0.2f, 0.2f, 1}));
  // Style() has no colour for this layer, and the layer must become clear instead of keeping its
  // earlier colour.
  EXPECT_TRUE(background.layerImage3[0]->color() == (engine::Color{0, 0, 0, 0}));
  EXPECT_TRUE(background.layerImage4[0]->color() == (engine::Color{0.4f, 0.4f, 0.4f, 1}));
  // One layer lacks a colour and one error is expected; the count is exact, so an extra error from
  // elsewhere fails the test too.
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
}

TEST_F(ResultViewTest, HidingWaitsFourTenthsOfTheHideStateOrHidesAtOnceWithoutEffects) {
  // Shortens the wait for the show to 0.75 × 0.5 = 0.375 s; the hide state keeps its one second.
  view->_animator->OverrideStateLength("Show", 0.5f);
  engine::Task<> shown = ShowInFrame(view, {"Up", "", Style()});
  harness.RunUntil([&] { return shown.IsCompleted(); });
  engine::Task<> hidden = HideInFrame(view, EWindowEffectsMode::Default);
  harness.RunFrames(1);
  // The hide has started by now, but the object must stay active until its wait is over.
  EXPECT_TRUE(view->gameObject().activeSelf());
  const double waited = SecondsUntil(hidden);
  EXPECT_NEAR(waited, 0.41, 0.025) << "one frame, then 0.4 of the one-second hide state";
  EXPECT_FALSE(view->gameObject().activeSelf());

  engine::Task<> again = view->ShowResult({"Up", "", Style()});
  // No frame runs after the show above, so this hide comes while that show is still waiting and
  // must finish within the call.
  engine::Task<> at = view->Hide(EWindowEffectsMode::WithoutEffects);
  EXPECT_TRUE(at.IsCompleted());
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(ResultViewTest, WithoutAnimatorShowAndHideCompleteAtOnceAndTheHideStillDeactivates) {
  // A separate instance, so the fixture's view keeps its animator.
  engine::GameObject& root = engine::Instantiate(ResultView::MakeTemplate());
  ResultView& bare = *root.GetComponent<ResultView>();
  bare._animator = nullptr;
  engine::Task<> shown = bare.ShowResult({"Up", "Down", Style()});
  EXPECT_TRUE(shown.IsCompleted());
  // The default mode would wait for the hide state if there were an animator; without one it goes
  // straight to deactivating.
  engine::Task<> hidden = bare.Hide(EWindowEffectsMode::Default);
  EXPECT_TRUE(hidden.IsCompleted());
  EXPECT_FALSE(bare.gameObject().activeSelf());
  // One message from the show and one from the hide.
  EXPECT_EQ(log.Count("[AsyncAnimator] Animator is missing — skipping animation"), 2u) << log.Dump();
}

TEST_F(ResultViewTest, TheTrianglesAndTheResultContainerSwitchAlone) {
  view->SetActiveTriangles(false);
  EXPECT_FALSE(view->_trianglesContainer->activeSelf());
  view->_trianglesContainer = nullptr;
  // Nothing is asserted: with the container unset the call just has to return.
  view->SetActiveTriangles(true);
  view->HideResult();
  EXPECT_FALSE(view->_resultContainer->activeSelf());
}

TEST(ResultViewDataTest, RecordsAreEqualByTextsAndStyleIdentity) {
  auto style = Style();
  const ResultViewData a{"Up", "Down", style};
  const ResultViewData b{"Up", "Down", style};
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  // Same texts and colours, but a different style pointer, so the records differ.
  EXPECT_NE(a, (ResultViewData{"Up", "Down", Style()})) << "another style instance with the same colours";
  EXPECT_NE(a, (ResultViewData{"up", "Down", style}));
  EXPECT_EQ(a.ToString(), "ResultViewData { LocalizedUpTitle = Up, LocalizedDownTitle = Down, Style = ElementUIStylePreset }");
  // A missing style prints as nothing, which leaves two spaces before the closing brace.
  EXPECT_EQ((ResultViewData{}).ToString(), "ResultViewData { LocalizedUpTitle = , LocalizedDownTitle = , Style =  }");

  // Builds a new visual on each call, so the equality below can only come from comparing values,
  // not pointers.
  auto ad = [] {
    return std::make_shared<const MonetizationItemVisual::AdItemVisual>("Watch", nullptr, nullptr, nullptr, "for more");
  };
  const ButtonViewData x{"Go", style, ad()};
  EXPECT_EQ(x, (ButtonViewData{"Go", style, ad()})) << "monetization visuals compare by their values";
  // Equal records must hash alike, so the hash too has to use the visual's values and not its
  // address.
  EXPECT_EQ(x.GetHashCode(), (ButtonViewData{"Go", style, ad()}).GetHashCode());
  EXPECT_NE(x, (ButtonViewData{"Go", style, nullptr}));
  // Pins the number behind the name, so reordering the enum fails here.
  EXPECT_EQ(EWindowEffectsMode::WithoutEffects, static_cast<EWindowEffectsMode>(1));
}

}  // namespace result_view_tests
