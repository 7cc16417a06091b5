#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/IPlaceHolderDataFacade.h"
#include "ui/tutorial/PlaceLookupMisses.h"
#include "ui/tutorial/TutorialButtonFocusController.h"
#include "ui/tutorial/mask/InvertedMaskBlocks.h"
#include "ui/tutorial/mask/InvertedMaskView.h"
#include "ui/tutorial/mask/InvertedMaskViewTemplate.h"

namespace tutorial_button_focus_tests {

using engine::LogType;

// Hands out the cover built from its view asset.
class MaskViews final : public IViewProvider {
 public:
  InvertedMaskView* view = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    if (request.id.type != typeid(InvertedMaskView)) return engine::Task<engine::Component*>::FromResult(nullptr);
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// The roll button's focus target while `button` is set; a look without it reports a miss, as the HUD's
// providers do.
class RollPlace final : public IPlaceHolderDataFacade {
 public:
  std::optional<PlaceHolder> GetPlaceHolderData(EPlaceHolder, const std::optional<std::string>&) override {
    return std::nullopt;
  }
  std::optional<TutorialFocusTarget> GetTutorialFocusTarget(EPlaceHolder place,
                                                            const std::optional<std::string>&) override {
    if (place != EPlaceHolder::RollDice || !button) {
      ++looks;
      place_lookup_misses::Report("RollPlace: no roll button");
      return std::nullopt;
    }
    return button->AsTutorialFocusTarget();
  }
  ObservedButton* button = nullptr;
  int looks = 0;
};

class TutorialButtonFocusTest : public ::testing::Test {
 protected:
  TutorialButtonFocusTest() {
    h.Boot();
    InvertedMaskViewTemplate::Register();
    views->view =
        engine::Instantiate(engine::Templates::Get(InvertedMaskViewTemplate::Name)).GetComponent<InvertedMaskView>();
    auto& canvas = engine::GameObject::CreateUI("Hud").AddComponent<engine::ui::Canvas>();
    auto& buttonObject = engine::GameObject::CreateUI("RollButton", &canvas.transform());
    static_cast<engine::RectTransform&>(buttonObject.transform()).SetSizeDelta({120, 60});
    buttonObject.AddComponent<engine::ui::Image>();
    auto& toolkit = buttonObject.AddComponent<engine::ui::Button>();
    // The wrapped button is set before the component wakes, as a view asset sets it.
    buttonObject.SetActive(false);
    button = &buttonObject.AddComponent<ObservedButton>();
    button->Button = &toolkit;
    buttonObject.SetActive(true);
    controller.Initialize();
    h.RunFrames(2);
  }
  InvertedMaskView& Mask() { return *controller.MaskView(); }
  // Runs a wait past the time after which a missing target used to be given up: it must still be waiting.
  void RunPastTheOldGiveUp(const engine::Task<bool>& wait) {
    h.RunFor(TutorialButtonFocusController::FocusTargetWaitTimeoutSeconds + 5);
    EXPECT_FALSE(wait.IsCompleted());
  }
  // Once its target can take the tap, the wait lights it and answers true on its click, with no error line.
  void ExpectLitAndClicked(const engine::Task<bool>& wait, const engine::LogCapture& log) {
    h.RunFor(3);
    EXPECT_EQ(TutorialButtonFocusController::AwaitedPlace(), "RollDice");
    button->Click();
    h.RunFrames(5);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(log.Count(LogType::Error), 0u) << log.Dump();
  }

  testing_support::Harness h{1.0 / 60};
  std::shared_ptr<MaskViews> views = std::make_shared<MaskViews>();
  std::shared_ptr<RollPlace> place = std::make_shared<RollPlace>();
  TutorialButtonFocusController controller{views, place};
  ObservedButton* button = nullptr;
};

// The cover loads hidden; a click wait finds a target that shows up late at its next poll, opens the hole
// over it, answers true on its click and blocks the whole screen again.
TEST_F(TutorialButtonFocusTest, AClickOnTheTargetAnswersTrueAndBlocksTheScreenAgain) {
  ASSERT_NE(controller.MaskView(), nullptr);
  EXPECT_FALSE(Mask().gameObject().activeSelf()) << "the game starts with the cover off";
  engine::Task<bool> wait = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, true, "");
  h.RunFor(10);
  EXPECT_FALSE(wait.IsCompleted()) << "no target yet";
  place->button = button;
  const TutorialFocusTarget focus = button->AsTutorialFocusTarget();
  ASSERT_TRUE(focus.PlaceRect);
  ASSERT_TRUE(button->interactable());
  ASSERT_TRUE(TutorialButtonFocusController::IsReachableByClick(focus));
  h.RunFor(3);
  EXPECT_TRUE(Mask().gameObject().activeSelf());
  EXPECT_EQ(TutorialButtonFocusController::AwaitedPlace(), "RollDice");
  EXPECT_EQ(Mask()._blocks->_currentMask.get(), &static_cast<engine::RectTransform&>(button->transform()))
      << "the hole lies over the button";
  EXPECT_FALSE(wait.IsCompleted());
  button->Click();
  h.RunFrames(5);
  ASSERT_TRUE(wait.IsCompleted());
  EXPECT_TRUE(wait.Result());
  EXPECT_FALSE(Mask()._blocks->_currentMask) << "full cover after the click";
  EXPECT_TRUE(TutorialButtonFocusController::AwaitedPlace().empty());
}

// A screen drawn over the target takes a tap at its point: the wait neither lights the target nor keeps the
// full cover from the step before over it, says once what it waits for, and lights the target once that
// screen closes. The cover's own blocks never count as a screen over the target.
TEST_F(TutorialButtonFocusTest, ATargetAnotherScreenCoversIsWaitedForWithTheCoverOff) {
  engine::LogCapture log;
  engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
  Mask().Show();
  Mask().LockInput();
  auto& screenCanvas = engine::GameObject::CreateUI("CompletionScreen").AddComponent<engine::ui::Canvas>();
  screenCanvas.sortingOrder = 10;
  auto& layer = engine::GameObject::CreateUI("FullScreenLayer", &screenCanvas.transform());
  auto& layerRect = static_cast<engine::RectTransform&>(layer.transform());
  layerRect.SetSizeDelta({4000, 4000});
  layer.AddComponent<engine::ui::Image>();
  place->button = button;
  h.RunFrames(2);
  const TutorialFocusTarget focus = button->AsTutorialFocusTarget();
  EXPECT_FALSE(TutorialButtonFocusController::IsReachableByClick(focus)) << "the screen's layer takes the tap";
  engine::Task<bool> wait = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, true, "");
  // The player may stay on that screen as long as they like.
  RunPastTheOldGiveUp(wait);
  EXPECT_TRUE(TutorialButtonFocusController::AwaitedPlace().empty()) << "nothing lit under the screen";
  EXPECT_FALSE(Mask().gameObject().activeSelf()) << "no dark cover held over a target nobody can reach";
  EXPECT_EQ(log.Count("[TutorialButtonFocusController] waiting for the target to show: place=RollDice, placeId= (covered by another screen)"),
            1u)
      << log.Dump();
  screenCanvas.gameObject().SetActive(false);
  h.RunFor(3);
  EXPECT_TRUE(TutorialButtonFocusController::IsReachableByClick(focus)) << "the full cover is skipped";
  EXPECT_EQ(Mask()._blocks->_currentMask.get(), &static_cast<engine::RectTransform&>(button->transform()));
  ExpectLitAndClicked(wait, log);
}

// A target on screen that takes no taps yet (the roll button while a popup it opened stands) is waited for past
// the give-up time, with the cover off, and lit once it takes taps.
TEST_F(TutorialButtonFocusTest, ATargetThatTakesNoTapsYetIsWaitedForUntilItDoes) {
  engine::LogCapture log;
  button->Button->SetInteractable(false);
  place->button = button;
  engine::Task<bool> wait = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, true, "");
  RunPastTheOldGiveUp(wait);
  EXPECT_FALSE(Mask().gameObject().activeSelf()) << "the game stays free while the target takes no taps";
  button->Button->SetInteractable(true);
  ExpectLitAndClicked(wait, log);
}

// A target seen in the wait that goes with its screen (the player closed the window it stood on) is waited
// for past the give-up time, with the cover off, and lit once its screen is back.
TEST_F(TutorialButtonFocusTest, ATargetThatWentWithItsScreenIsWaitedForUntilItComesBack) {
  engine::LogCapture log;
  button->Button->SetInteractable(false);
  place->button = button;
  engine::Task<bool> wait = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, true, "");
  h.RunFor(1);
  place->button = nullptr;
  RunPastTheOldGiveUp(wait);
  EXPECT_FALSE(Mask().gameObject().activeSelf()) << "the game stays free while the target is away";
  button->Button->SetInteractable(true);
  place->button = button;
  ExpectLitAndClicked(wait, log);
}

// With the QA trace on, the awaited target is announced once it stood still, and its end is written when it is
// clicked; the watch stops with the wait. The trace's calls exist only in a build with the switch.
TEST_F(TutorialButtonFocusTest, WithTheTraceOnTheAwaitedTargetIsAnnouncedAndItsClickWritten) {
  if (!QaTrace::Compiled()) GTEST_SKIP() << "the trace's calls are built only with the switch";
  QaTrace::Testing::Reset();
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  place->button = button;
  engine::Task<bool> wait = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, true, "");
  h.RunFor(2);
  button->Click();
  h.RunFrames(5);
  h.RunFor(2);
  std::vector<std::string> details;
  for (const std::string& line : log.Lines())
    if (line.rfind("[QA] tutorial_target t=", 0) == 0) details.push_back(line.substr(line.find(" place=") + 1));
  QaTrace::Testing::Reset();
  ASSERT_TRUE(wait.IsCompleted());
  ASSERT_EQ(details.size(), 2u) << log.Dump();
  EXPECT_EQ(details[0].rfind("place=RollDice state=shown adb=", 0), 0u) << details[0];
  EXPECT_NE(details[0].find(" rect="), std::string::npos) << details[0];
  EXPECT_EQ(details[1], "place=RollDice state=clicked");
}

// Place None blocks everything and answers false; a second wait cancels the first; a missing cover fails
// each wait.
TEST_F(TutorialButtonFocusTest, FailedWaitsAnswerFalseWithTheirReason) {
  engine::LogCapture log;
  engine::Task<bool> none = controller.WaitClickToAllowedPlace(EPlaceHolder::None, false, "");
  h.RunFrames(60);
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.Result());
  EXPECT_TRUE(Mask().gameObject().activeSelf()) << "the whole screen stays blocked";
  EXPECT_TRUE(log.ContainsPart("target=None placeId= found=False") && log.ContainsPart("reason=target-none"))
      << log.Dump();

  place->button = button;
  engine::Task<bool> first = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, false, "");
  h.RunFor(1);
  engine::Task<bool> second = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, false, "");
  h.RunFrames(5);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_FALSE(first.Result());
  EXPECT_TRUE(log.ContainsPart("reason=cancelled")) << log.Dump();
  controller.CancelPendingClick();
  h.RunFor(2);
  EXPECT_TRUE(second.IsCompleted());

  TutorialButtonFocusController bare{std::make_shared<MaskViews>(), place};
  bare.Initialize();
  engine::Task<bool> noMask = bare.WaitClickToAllowedPlace(EPlaceHolder::RollDice, false, "");
  ASSERT_TRUE(noMask.IsCompleted());
  EXPECT_FALSE(noMask.Result());
  EXPECT_TRUE(log.Contains(LogType::Error, "[TutorialButtonFocusController] Mask view is null."));
}

// A target that is not there yet is looked for at every poll without a line each time: the wait says once
// that it waits, with the provider's miss, and waits with the cover off, past any give-up, until the target
// comes; the same miss asked outside a wait is an error line.
TEST_F(TutorialButtonFocusTest, AWaitForAMissingTargetWritesOneLineAndWaitsUntilTheTargetComes) {
  engine::LogCapture log;
  engine::Task<bool> missing = controller.WaitClickToAllowedPlace(EPlaceHolder::RollDice, true, "");
  RunPastTheOldGiveUp(missing);
  EXPECT_FALSE(Mask().gameObject().activeSelf()) << "no cover holds the screen with nothing lit";
  EXPECT_GT(place->looks, 100) << "the place was looked for again and again";
  std::size_t mentions = 0;
  for (const std::string& line : log.Lines()) mentions += line.find("RollPlace: no roll button") != std::string::npos;
  EXPECT_EQ(mentions, 1u) << log.Dump();
  EXPECT_TRUE(log.Contains(LogType::Log, "[TutorialButtonFocusController] waiting for the target to show: "
                                         "place=RollDice, placeId= (RollPlace: no roll button)"))
      << log.Dump();
  place->button = button;
  ExpectLitAndClicked(missing, log);

  place->button = nullptr;
  place->GetTutorialFocusTarget(EPlaceHolder::RollDice, std::nullopt);
  EXPECT_TRUE(log.Contains(LogType::Error, "RollPlace: no roll button"));
}

}  // namespace tutorial_button_focus_tests
