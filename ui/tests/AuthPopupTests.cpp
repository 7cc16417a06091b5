/*
 * Tests the sign-in popup with the real AuthUiController and AuthPopupView and with fakes at the
 * edges: CountingHud records how the HUD is hidden and shown, and PopupViews decides whether and
 * when the view arrives. A show goes from the controller through PopupViews to the view, which
 * covers the HUD; a click on the view's button comes back through the controller as the result of
 * the waiting task. Outcomes are read from that task, the HUD's counters, the number of loads and
 * the log. The password screen's two input rules are checked at the end as plain static calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/Harness.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/signin/AuthPopupView.h"
#include "ui/signin/AuthUiController.h"
#include "ui/signin/LoginScreen_Password.h"

namespace auth_popup_tests {

// A HUD that only counts how it was hidden and shown.
class CountingHud final : public IHudState {
 public:
  bool shown = true;
  int hides = 0;
  int shows = 0;

  bool IsGameReady() const override { return true; }
  bool HudExists() const override { return true; }
  bool IsState(EGameUIState) const override { return false; }
  engine::Event<EGameUIState>* StateChanged() override { return nullptr; }
  engine::Object* HudObject() const override { return nullptr; }
  engine::Ref<engine::Transform> SlotsPanelLeft() const override { return {}; }
  engine::Ref<engine::Transform> SlotsPanelRight() const override { return {}; }
  void ApplyTesterControls() override {}
  void HideUi() override {
    shown = false;
    ++hides;
  }
  void ShowUi() override {
    shown = true;
    ++shows;
  }
};

// Answers the popup it was given at once, or holds each request until the test answers it, or fails it.
class PopupViews final : public IViewProvider {
 public:
  enum class Mode { Answer, Hold, Fail };
  Mode mode = Mode::Answer;
  AuthPopupView* view = nullptr;
  int requests = 0;
  // One entry for each held request, in the order asked; a test delivers the view by completing
  // its entry.
  std::vector<engine::TaskCompletionSource<engine::Component*>> held;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request request) override {
    // Requests for other views are answered with null before the counter, so `requests` counts
    // loads of the popup alone.
    if (request.id.type != typeid(AuthPopupView)) return engine::Task<engine::Component*>::FromResult(nullptr);
    ++requests;
    switch (mode) {
      case Mode::Fail:
        // The failure travels inside the returned task and is not thrown from this call, so the
        // controller meets it where it awaits the load.
        return engine::Task<engine::Component*>::FromException(std::runtime_error("no such content"));
      case Mode::Hold:
        held.emplace_back();
        return held.back().Task();
      case Mode::Answer:
        break;
    }
    // With `view` null this answers like content that has no such view.
    return engine::Task<engine::Component*>::FromResult(view);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    // Both ways of asking share one path, so counts and modes hold whichever of them the
    // controller uses.
    return GetByBinding(std::move(request));
  }
  // Nothing is ever reported as cached, so the controller cannot get the view here without a
  // request that is counted.
  engine::Component* Cached(const ViewId&) const override { return nullptr; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

class AuthPopupTest : public ::testing::Test {
 protected:
  AuthPopupTest() {
    h.Boot();
    AuthPopupView::RegisterTemplate();
    // The template has to be registered before it can be found by name.
    popup = engine::Instantiate(engine::Templates::Find(AuthPopupView::TemplateName)).GetComponent<AuthPopupView>();
    // Called by hand in place of the container, and before the first frame, so the view has its
    // HUD from the start.
    popup->Construct(engine::di::Optional<IHudState>(hud));
    views->view = popup;
    h.RunFrames(1);
  }

  bool PopupShown() const { return popup->rootIsActive(); }
  // Raises the button's event directly, so it works on a hidden popup too. A failed ASSERT leaves
  // only this helper, not the test that called it.
  void Click(MButton_Click* button) {
    ASSERT_NE(button, nullptr);
    button->OnClickEvent.Invoke();
  }

  testing_support::Harness h;
  std::shared_ptr<CountingHud> hud = std::make_shared<CountingHud>();
  std::shared_ptr<PopupViews> views = std::make_shared<PopupViews>();
  AuthPopupView* popup = nullptr;
  // Declared after `views`, since members are initialised in order of declaration and the
  // controller is built from it.
  AuthUiController controller{views};
};

// The player's answer is the choice: the popup covers the HUD while up and gives it back on either button.
TEST_F(AuthPopupTest, ConfirmAnswersTrueAndCancelFalseAndEitherGivesTheHudBack) {
  ASSERT_TRUE(popup->confirmButton && popup->cancelButton);
  struct Case {
    bool confirm;
  };
  // Both rounds use the same controller and view, so the second also shows that an answered popup
  // can be shown again.
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.confirm);
    engine::LogCapture log;
    engine::Task<bool> choice = controller.ShowPopupAsync();
    ASSERT_FALSE(choice.IsCompleted());
    EXPECT_TRUE(controller.IsPopupVisible());
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(hud->shown);
    EXPECT_TRUE(log.Contains("[AuthUiController] ShowPopupAsync: branch=shown")) << log.Dump();
    Click(c.confirm ? popup->confirmButton.get() : popup->cancelButton.get());
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_EQ(choice.Result(), c.confirm);
    EXPECT_FALSE(controller.IsPopupVisible());
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(hud->shown);
    EXPECT_TRUE(log.Contains(std::string("[AuthUiController] ShowPopupAsync: exit confirmed=") +
                             (c.confirm ? "True" : "False")))
        << log.Dump();
  }
  EXPECT_EQ(views->requests, 1) << "the view stays for the run";
  // A click with nothing shown changes nothing.
  Click(popup->confirmButton.get());
  // One show for each of the two rounds; the extra click has added none.
  EXPECT_EQ(hud->shows, 2);
}

TEST_F(AuthPopupTest, AShowWhileThePopupIsUpIsRefusedAndLeavesItAsItIs) {
  engine::Task<bool> first = controller.ShowPopupAsync();
  engine::LogCapture log;
  // The refusal has to be there at once, with no frame run, and must not answer or hide the first
  // caller's popup.
  engine::Task<bool> second = controller.ShowPopupAsync();
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_FALSE(second.Result());
  EXPECT_TRUE(log.Contains("[AuthUiController] ShowPopupAsync: branch=unavailable viewReady=True visible=True"))
      << log.Dump();
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_TRUE(controller.IsPopupVisible());
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(hud->shown);
  Click(popup->confirmButton.get());
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.Result());
}

TEST_F(AuthPopupTest, TwoCallersBeforeTheViewExistsShareOneLoadAndOneOfThemIsShown) {
  views->mode = PopupViews::Mode::Hold;
  engine::Task<bool> first = controller.ShowPopupAsync();
  engine::Task<bool> second = controller.ShowPopupAsync();
  ASSERT_EQ(views->requests, 1);
  EXPECT_FALSE(first.IsCompleted() || second.IsCompleted());
  // The single load both callers wait for is delivered now; the frame after it lets them go on.
  views->held[0].TrySetResult(popup);
  h.RunFrames(1);
  // On two bools != means exactly one. Which caller gets the popup is left open, and the two
  // references below sort them by outcome.
  ASSERT_TRUE(first.IsCompleted() != second.IsCompleted()) << "one waits for the player, the other is refused";
  engine::Task<bool>& refused = first.IsCompleted() ? first : second;
  engine::Task<bool>& shown = first.IsCompleted() ? second : first;
  EXPECT_FALSE(refused.Result());
  EXPECT_TRUE(PopupShown());
  Click(popup->cancelButton.get());
  ASSERT_TRUE(shown.IsCompleted());
  EXPECT_FALSE(shown.Result());
  EXPECT_EQ(views->requests, 1);
}

// The readiness check counts game time: a slow load misses the limit, goes on, and is found ready later.
TEST_F(AuthPopupTest, AViewSlowerThanTheLimitIsNotReadyAfterItsGameTimeAndReadyOnceLoaded) {
  views->mode = PopupViews::Mode::Hold;
  engine::LogCapture log;
  engine::Task<bool> ready = controller.TryEnsureViewReadyAsync(15);
  h.RunFor(14.5);
  EXPECT_FALSE(ready.IsCompleted()) << "14.5 s of game time are within the limit";
  // 15.5 s in total, past the limit of 15.
  h.RunFor(1);
  ASSERT_TRUE(ready.IsCompleted());
  EXPECT_FALSE(ready.Result());
  EXPECT_TRUE(log.ContainsPart("[AuthUiController] TryEnsureViewReadyAsync: branch=notReady ")) << log.Dump();
  ASSERT_EQ(views->held.size(), 1u);
  // The held load is completed only after its caller was told false: the timeout must not have
  // thrown the load away.
  views->held[0].TrySetResult(popup);
  h.RunFrames(1);
  engine::Task<bool> later = controller.TryEnsureViewReadyAsync(15);
  ASSERT_TRUE(later.IsCompleted());
  EXPECT_TRUE(later.Result());
  EXPECT_TRUE(log.Contains("[AuthUiController] TryEnsureViewReadyAsync: exit ready=True")) << log.Dump();
  EXPECT_EQ(views->requests, 1) << "the load that missed the limit is the one that delivered";
}

// A view the content cannot deliver (none, or a failed load) answers false everywhere and is asked for
// again on the next request; the HUD is never touched.
TEST_F(AuthPopupTest, AMissingViewAnswersFalseAndIsAskedForAgain) {
  struct Case {
    const char* name;
    PopupViews::Mode mode;
  };
  // The count so far, since `views->requests` runs on across both cases and each is judged by its
  // own difference.
  int requests = 0;
  for (const Case c : {Case{"none", PopupViews::Mode::Answer}, Case{"failed", PopupViews::Mode::Fail}}) {
    SCOPED_TRACE(c.name);
    // Makes the Answer mode deliver nothing; in Fail mode the exception comes first and this plays
    // no part.
    views->view = nullptr;
    views->mode = c.mode;
    engine::Task<bool> ready = controller.TryEnsureViewReadyAsync(15);
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_FALSE(ready.Result());
    engine::Task<bool> choice = controller.ShowPopupAsync();
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_FALSE(choice.Result());
    // Gives no result to read, so a frame is run before its effects are checked. With the
    // readiness check and the show above it makes the three requests counted below.
    controller.RequestShowAuthorizationPopup();
    h.RunFrames(1);
    EXPECT_FALSE(controller.IsPopupVisible());
    EXPECT_EQ(views->requests - requests, 3) << "each request tries the load again";
    requests = views->requests;
  }
  EXPECT_EQ(hud->hides, 0);
  EXPECT_FALSE(PopupShown());
}

TEST_F(AuthPopupTest, AShowWithoutAChoiceIsHiddenByEitherButton) {
  controller.RequestShowPopup();
  h.RunFrames(1);
  EXPECT_TRUE(controller.IsPopupVisible());
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(hud->shown);
  // The other way to ask for a popup, made while the first is still up; the HUD must not be hidden
  // a second time.
  controller.RequestShowAuthorizationPopup();
  h.RunFrames(1);
  EXPECT_EQ(hud->hides, 1) << "a popup already up is not shown twice";
  Click(popup->confirmButton.get());
  EXPECT_FALSE(controller.IsPopupVisible());
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(hud->shown);
}

// Going away with the player's answer pending answers false and leaves no popup over a hidden HUD.
TEST_F(AuthPopupTest, DisposingWithAChoicePendingAnswersFalseHidesThePopupAndGivesTheHudBack) {
  engine::Task<bool> choice = controller.ShowPopupAsync();
  ASSERT_TRUE(PopupShown());
  controller.Dispose();
  ASSERT_TRUE(choice.IsCompleted());
  EXPECT_FALSE(choice.Result());
  EXPECT_FALSE(controller.IsPopupVisible());
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(hud->shown);
  // The buttons no longer reach the controller.
  popup->ShowPopup();
  Click(popup->cancelButton.get());
  EXPECT_TRUE(PopupShown());
  // A second Dispose has to be harmless.
  controller.Dispose();
}

TEST(PasswordLoginRules, EmailsAndPasswords) {
  struct EmailCase {
    const char* text;
    bool valid;
  };
  for (const EmailCase c : {EmailCase{"a@b.c", true}, EmailCase{" a@b.c ", true}, EmailCase{"a@b.c.", false},
                            EmailCase{" a@b.c. ", false}, EmailCase{"Name <a@b.c>", false}, EmailCase{"<a@b.c>", false},
                            EmailCase{"a@", false}, EmailCase{"ab.c", false}, EmailCase{"", false},
                            EmailCase{"   ", false}}) {
    EXPECT_EQ(LoginScreen_Password::IsValidEmail(c.text), c.valid) << '"' << c.text << '"';
  }
  struct PasswordCase {
    std::string text;
    bool valid;
  };
  // Lengths 3 and 4, then 16 and 17, sit on either side of the two limits. The Cyrillic word has 6
  // letters, which take 12 bytes in UTF-8; both counts lie within 4 to 16.
  for (const PasswordCase& c : {PasswordCase{"", false}, PasswordCase{"abc", false}, PasswordCase{"abcd", true},
                                PasswordCase{std::string(16, 'x'), true}, PasswordCase{std::string(17, 'x'), false},
                                PasswordCase{"пароль", true}}) {
    EXPECT_EQ(LoginScreen_Password::IsValidPassword(c.text), c.valid) << '"' << c.text << '"';
  }
}

}  // namespace auth_popup_tests
