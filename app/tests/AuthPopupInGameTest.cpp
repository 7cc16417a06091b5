/*
 * Exercises sign-in in the booted game: the boot-time offer, the confirm or cancel popup, and the
 * password screen. Each asynchronous call returns a task, and the tests pump the game until it
 * completes before they read its result. The popup controller also serves as the gateway the auth
 * flow talks to, so the first test goes through the flow and the second drives the same controller
 * directly. The password test loads its screen through the view provider and swaps the result
 * handler for each row of a table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "backend/auth/ServerSession.h"
#include "content/AssetReference.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "platform/signin/IQuvixAuthFlowService.h"
#include "platform/signin/IYandexAuthUiGateway.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIContainer.h"
#include "ui/signin/AuthPopupView.h"
#include "ui/signin/AuthUiController.h"
#include "ui/signin/LoginScreen_Password.h"

namespace auth_popup_in_game_test {

using AuthPopupInGameTest = BootedGameRuns;

// A HUD that does not exist, or has no map root, counts as hidden.
bool HudShown() {
  const GameUI* hud = GameUI::inst();
  return hud && hud->mapRootT && hud->mapRootT->IsShown();
}

// The sign-in popup of the booted game is the shipped one: the publisher flow's boot offer reaches it, and
// where that platform's SDK never gets ready the boot ends as a guest without showing it.
TEST_F(AuthPopupInGameTest, TheBootOfferGoesThroughThePopupControllerAndEndsAsAGuestWithoutTheSdk) {
  auto h = Boot(start);
  const auto gateway = Service<IYandexAuthUiGateway>();
  const auto controller = Service<AuthUiController>();
  ASSERT_TRUE(gateway && controller);
  // Both services must be one object. The cast turns the controller's pointer into its gateway
  // base, so that like is compared with like.
  EXPECT_EQ(gateway.get(), static_cast<IYandexAuthUiGateway*>(controller.get()));
  const auto flow = Service<IQuvixAuthFlowService>();
  ASSERT_TRUE(flow);

  // Starts after the boot, so the check for a missing ShowPopupAsync line covers just the two flow
  // calls below.
  engine::LogCapture log;
  engine::Task<QuvixAuthFlowResult> boot = flow->EnsureAuthorizedAtBootAsync({});
  // Lets the flow's wait for the SDK run out; the frames after it give the task a chance to
  // finish.
  h->AdvanceRealTime(11);
  h->RunFrames(3);
  ASSERT_TRUE(boot.IsCompleted());
  EXPECT_EQ(boot.Result(), QuvixAuthFlowResult::Fail(EQuvixAuthResult::SdkNotReady, "Quvix SDK is not ready."));
  // The second step succeeds although the first failed: going on as a guest is a valid end of the
  // boot, and the session stays unauthorized.
  engine::Task<QuvixAuthFlowResult> choice = flow->CompleteBootAuthAsync({});
  ASSERT_TRUE(choice.IsCompleted());
  EXPECT_EQ(choice.Result(), QuvixAuthFlowResult::Ok());
  EXPECT_FALSE(ServerSession::IsAuthorized());
  EXPECT_FALSE(gateway->IsPopupVisible());
  EXPECT_FALSE(log.ContainsPart("[AuthUiController] ShowPopupAsync")) << log.Dump();
  EXPECT_TRUE(HudShown());
  Quit(*h);
}

// Over the shipped view: the player's taps on its buttons are the answer, and the HUD comes back either way.
TEST_F(AuthPopupInGameTest, TappingConfirmAnswersTrueAndCancelFalseWithTheHudBack) {
  auto h = Boot(start);
  const auto controller = Service<AuthUiController>();
  ASSERT_TRUE(controller);
  engine::Task<bool> ready = controller->TryEnsureViewReadyAsync(15);
  ASSERT_TRUE(h->PumpRealTime([&ready] { return ready.IsCompleted(); }, 30));
  ASSERT_TRUE(ready.Result());
  AuthPopupView* view = controller->PopupView();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->confirmButton && view->cancelButton);
  ASSERT_TRUE(HudShown());

  struct Case {
    bool confirm;
  };
  // Both answers use the same view in turn, so the second round also proves that the popup opens
  // again after it was closed.
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.confirm);
    engine::Task<bool> choice = controller->ShowPopupAsync();
    h->RunFor(1);
    // The task stays open until a button is tapped; a result here would mean that the popup
    // answered by itself.
    ASSERT_FALSE(choice.IsCompleted());
    EXPECT_TRUE(view->rootIsActive());
    EXPECT_FALSE(HudShown());
    Tap(*h, c.confirm ? static_cast<const engine::Component&>(*view->confirmButton)
                      : static_cast<const engine::Component&>(*view->cancelButton));
    h->RunFor(1);
    ASSERT_TRUE(choice.IsCompleted());
    EXPECT_EQ(choice.Result(), c.confirm);
    EXPECT_FALSE(view->rootIsActive());
    EXPECT_FALSE(controller->IsPopupVisible());
    EXPECT_TRUE(HudShown());
  }
  Quit(*h);
}

// The password screen of the content checks what was typed when a button is tapped: the first input that is
// not valid shows its error, valid inputs go as typed to the opener, and with no opener nothing shows.
TEST_F(AuthPopupInGameTest, ThePasswordScreenChecksTheInputsAndHandsThemToItsOpener) {
  auto h = Boot(start);
  const auto views = Service<IViewProvider>();
  ASSERT_TRUE(views && OverlayUI::Current());
  engine::Task<LoginScreen_Password*> loading =
      views->GetAsync<LoginScreen_Password>(AssetReference("login_password_view"));
  ASSERT_TRUE(h->PumpRealTime([&loading] { return loading.IsCompleted(); }, 30));
  LoginScreen_Password* screen = loading.Result();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->emailInput && screen->passwordInput && screen->signInButton && screen->registerButton);
  screen->Show(true);
  h->RunFrames(2);

  struct Case {
    const char* email;
    const char* password;
    // The underscore is needed because register is a reserved word in C++.
    bool register_;
    bool opener;
    const char* error;  // null: no error shows
  };
  // The passwords sit on both sides of each limit: 3 and 17 characters are refused, 4 and 16 pass.
  // The email rows refuse a display name and a trailing dot but accept surrounding blanks. In each
  // failing row the other input is valid, so one error is possible.
  const Case cases[] = {
      {"Name <a@b.c>", "secret", false, true, "Please enter a valid email address."},
      {"a@b.c.", "secret", true, true, "Please enter a valid email address."},
      {" a@b.c ", "abc", false, true, "The password must be 4 to 16 characters long."},
      {"a@b.c", "abcdefghijklmnopq", true, true, "The password must be 4 to 16 characters long."},
      {" a@b.c ", "abcd", false, true, nullptr},
      {"a@b.c", "abcdefghijklmnop", true, true, nullptr},
      {"a@b.c", "abcd", false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.email) + " / " + c.password);
    // The handler refers to this variable, which ends with the round; that holds because every
    // round sets OnResult anew before its tap.
    std::optional<PasswordLoginScreenResult> handed;
    if (c.opener) {
      screen->OnResult = [&handed](const PasswordLoginScreenResult& result) { handed = result; };
    } else {
      screen->OnResult = nullptr;
    }
    screen->emailInput->SetText(c.email);
    screen->passwordInput->SetText(c.password);
    Tap(*h, c.register_ ? static_cast<const engine::Component&>(*screen->registerButton)
                        : static_cast<const engine::Component&>(*screen->signInButton));
    EXPECT_TRUE(screen->rootIsActive()) << "the screen stays open";
    if (c.error) {
      ASSERT_TRUE(OverlayUI::Current()->IsQuickMessageShown());
      EXPECT_EQ(OverlayUI::Current()->QuickMessageText(), c.error);
      EXPECT_FALSE(handed);
      // The message has to be closed, or it would still be showing when a later row checks that
      // there is none.
      OverlayUI::Current()->PressQuickMessageButton();
      h->RunFrames(2);
      continue;
    }
    EXPECT_FALSE(OverlayUI::Current()->IsQuickMessageShown());
    // Valid input reaches a handler exactly when one is set; the row without an opener ends at the
    // next line.
    ASSERT_EQ(handed.has_value(), c.opener);
    if (!handed) continue;
    EXPECT_EQ(handed->email, c.email) << "as typed, untrimmed";
    EXPECT_EQ(handed->password, c.password);
    EXPECT_EQ(handed->authAction, c.register_ ? AuthActionType::Register : AuthActionType::SignIn);
  }
  screen->OnResult = nullptr;
  Quit(*h);
}

}  // namespace auth_popup_in_game_test
