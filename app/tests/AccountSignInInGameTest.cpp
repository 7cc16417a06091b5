#include <gtest/gtest.h>

#include <memory>

#include "app/tests/BootedGameRuns.h"
#include "backend/auth/IServerSessionRestorer.h"
#include "backend/auth/ServerSession.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "platform/signin/DummyQuvixSdkAuthService.h"
#include "platform/signin/IQuvixAuthFlowService.h"
#include "platform/signin/IQuvixSdkAuthService.h"

namespace account_sign_in_in_game_test {

using AccountSignInInGameTest = BootedGameRuns;

// The booted game has the publisher platform's flow over the stand-ins of a build without that platform:
// it is a backend session restorer, and its sign-in and restore end at once without asking any server.
TEST_F(AccountSignInInGameTest, TheQuvixFlowRunsOverTheStandInsAndEndsAtOnce) {
  engine::LogCapture log;
  auto h = Boot(start);
  ServiceLocator* locator = ServiceLocator::Instance();
  ASSERT_NE(locator, nullptr);
  const auto sdk = locator->Get<IQuvixSdkAuthService>();
  ASSERT_TRUE(sdk);
  EXPECT_EQ(sdk, std::static_pointer_cast<IQuvixSdkAuthService>(locator->Get<DummyQuvixSdkAuthService>()));
  const auto flow = locator->Get<IQuvixAuthFlowService>();
  ASSERT_TRUE(flow);
  auto* restorer = dynamic_cast<IServerSessionRestorer*>(flow.get());
  ASSERT_NE(restorer, nullptr);

  engine::Task<bool> restore = restorer->TryRestoreServerSessionAsync({});
  engine::Task<QuvixAuthFlowResult> signIn = flow->AuthorizeAsync({});
  engine::Task<QuvixAuthFlowResult> choice = flow->CompleteBootAuthAsync({});
  ASSERT_TRUE(restore.IsCompleted() && signIn.IsCompleted() && choice.IsCompleted());
  EXPECT_FALSE(restore.Result());
  EXPECT_EQ(signIn.Result(), QuvixAuthFlowResult::Fail(EQuvixAuthResult::SdkNotReady));
  EXPECT_EQ(choice.Result(), QuvixAuthFlowResult::Ok()) << "no offer is pending";
  EXPECT_FALSE(ServerSession::IsAuthorized());
  sdk->RequestShowAuthorizationPopup();
  EXPECT_TRUE(log.Contains("[DummyQuvixSdkAuthService]: Authorization popup is not available on this platform."));
  Quit(*h);
}

}  // namespace account_sign_in_in_game_test
