#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "backend/auth/IServerSessionRestorer.h"
#include "backend/auth/ServerSession.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "platform/signin/DummyQuvixSdkAuthService.h"
#include "platform/signin/DummyYandexGamesAuthService.h"
#include "platform/signin/IYandexAuthFlowService.h"
#include "platform/signin/IYandexAuthRequestSource.h"
#include "platform/signin/IYandexServerAuthService.h"
#include "platform/signin/IQuvixAuthFlowService.h"
#include "platform/signin/IQuvixSdkAuthService.h"
#include "platform/signin/ISettingsAccountAuthFacade.h"
#include "platform/signin/IAccountLocalizationProvider.h"
#include "platform/IUserAuthenticationController.h"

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

  // The web games platform has only its never-ready stand-ins here; its flow, boot restore and interactive
  // account facades are bound by no installer, so the account line stays the store's.
  const auto yandexSdk = locator->Get<IYandexGamesAuthService>();
  ASSERT_TRUE(yandexSdk);
  EXPECT_EQ(yandexSdk, std::static_pointer_cast<IYandexGamesAuthService>(locator->Get<DummyYandexGamesAuthService>()));
  EXPECT_FALSE(yandexSdk->IsSdkReady());
  const auto yandexSource = locator->Get<IYandexAuthRequestSource>();
  ASSERT_TRUE(yandexSource);
  EXPECT_EQ(yandexSource->TryFromSdkPlayer(), std::nullopt);
  EXPECT_EQ(locator->Get<IYandexAuthFlowService>(), nullptr);
  EXPECT_EQ(locator->Get<IYandexServerAuthService>(), nullptr);
  const auto facade = locator->Get<ISettingsAccountAuthFacade>();
  ASSERT_TRUE(facade);
  EXPECT_FALSE(facade->ShowDedicatedAuthButton());
  EXPECT_FALSE(facade->IsStoreAuthEntryAvailable());
  Quit(*h);
}

// The developer command copies the store sign-in's account id and logs it; the settings screen's account
// line shows the same store account.
TEST_F(AccountSignInInGameTest, TheAccountIdCommandCopiesAndLogsTheStoreAccountsId) {
  engine::LogCapture log;
  auto h = Boot(start);
  ServiceLocator* locator = ServiceLocator::Instance();
  ASSERT_NE(locator, nullptr);
  const auto user = locator->Get<IUserAuthenticationController>();
  ASSERT_TRUE(user);
  const auto facade = locator->Get<ISettingsAccountAuthFacade>();
  ASSERT_TRUE(facade);
  EXPECT_EQ(facade->IsAccountSignedIn(), user->IsSignedIn());
  EXPECT_EQ(facade->GetAccountUserId(), user->UserID());
  EXPECT_FALSE(facade->IsStoreAuthEntryAvailable());
  EXPECT_FALSE(facade->ShowDedicatedAuthButton());
  const auto texts = locator->Get<IAccountLocalizationProvider>();
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->AccountNotSignedinLocalized(), "Not signed in");

  const auto console = locator->Get<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  const std::string id = user->StoreUserID();
  ASSERT_TRUE(console->Execute("acc_get_id").ok);
  EXPECT_TRUE(log.Contains("Account id: " + id + " скопирован в буфер обмена")) << "id=" << id << log.Dump();
  EXPECT_EQ(engine::Application::ClipboardText(), id);
  ASSERT_TRUE(console->Execute("firebase_app_id").ok);
  EXPECT_TRUE(log.ContainsPart("Firebase app id: ")) << log.Dump();
  Quit(*h);
}

}  // namespace account_sign_in_in_game_test
