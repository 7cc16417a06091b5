/*
 * Checks the facades through which the settings screen signs in, one for web games, one for the
 * publisher and one for a fake player. The first two sit on scripted flows that set ServerSession
 * on success, and the tests check how a flow's status becomes a SettingsAccountAuthResult and how
 * its change event is passed on. The fake player's facade runs the real Yandex resolve against a
 * local server and is allowed to do so only in a development build on the Dev host. The session is
 * static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/auth/FakeYandexPlayer.h"
#include "backend/auth/ServerEndpoints.h"
#include "backend/auth/ServerSession.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/json/Json.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Task.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/signin/FakeYandexSettingsAccountAuthFacade.h"
#include "platform/signin/IQuvixAuthFlowService.h"
#include "platform/signin/IYandexAuthFlowService.h"
#include "platform/signin/QuvixSettingsAccountAuthFacade.h"
#include "platform/signin/YandexServerAuthService.h"
#include "platform/signin/YandexSettingsAccountAuthFacade.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/LocalHttpClient.h"
#include "tests/support/FakeJsonServer.h"
#include "tests/support/Harness.h"

namespace settings_account_facade_tests {

using testing_support::ServerAnswer;

constexpr const char* kPath = "/api/auth/yandex/resolve";

// Fills in just the ids and a connect token, then stores them in the static session as a finished
// resolve would.
void SetSession(const std::string& uuid, const std::string& userId) {
  AuthResolveResponse response;
  response.Uuid = uuid;
  response.UserId = userId;
  response.ConnectToken = "t";
  ServerSession::Set(response);
}

// A web games platform flow that answers what the test sets; a success sets the session as a resolve would.
class ScriptedYandexFlow final : public IYandexAuthFlowService {
 public:
  engine::Event<>& AuthStateChanged() override { return changed; }
  // The session is set before the result is handed back, because the facade takes the uuid of a
  // success from ServerSession and not from the flow's result.
  engine::Task<YandexAuthFlowResult> AuthorizeAsync(engine::CancellationToken) override {
    ++calls;
    if (result.IsSuccess()) SetSession("uu-5", "ya-5");
    co_return result;
  }
  engine::Task<YandexAuthFlowResult> TryRestoreSessionAsync(engine::CancellationToken) override { co_return result; }
  engine::Event<> changed;
  YandexAuthFlowResult result;
  int calls = 0;
};

// The same script for the publisher's flow, with ids of its own so that its session cannot be
// mistaken for the other one.
class ScriptedQuvixFlow final : public IQuvixAuthFlowService {
 public:
  engine::Event<>& AuthStateChanged() override { return changed; }
  engine::Task<QuvixAuthFlowResult> AuthorizeAsync(engine::CancellationToken) override {
    if (result.IsSuccess()) SetSession("uu-6", "qv-6");
    co_return result;
  }
  engine::Task<QuvixAuthFlowResult> TryRestoreSessionAsync(engine::CancellationToken) override { co_return result; }
  // The facade tests below never reach the boot phases; they are here because the interface asks
  // for them.
  engine::Task<QuvixAuthFlowResult> EnsureAuthorizedAtBootAsync(engine::CancellationToken) override { co_return result; }
  engine::Task<QuvixAuthFlowResult> CompleteBootAuthAsync(engine::CancellationToken) override { co_return result; }
  engine::Event<> changed;
  QuvixAuthFlowResult result;
};

// A store user who is signed in from the start. UserID and StoreUserID differ, so a test can tell
// which of the two a facade shows.
class StoreUser final : public IUserAuthenticationController {
 public:
  engine::Task<> InitializePlatformServices() override { co_return; }
  engine::Task<> Initialization() override { co_return; }
  void MarkFirstLaunchDataReady() override {}
  engine::Task<> EnsureConsentAndInitializeAnalytics() override { co_return; }
  bool IsUserDataReady() const override { return true; }
  std::shared_ptr<INotifications> Notifications() const override { return nullptr; }
  bool IsSignedIn() const override { return true; }
  std::string UserID() const override { return "cloud-uid-9"; }
  std::string StoreUserID() const override { return "store-77"; }
};

class SettingsAccountFacadeTest : public ::testing::Test {
 protected:
  SettingsAccountFacadeTest() { ServerSession::Testing::Reset(); }
  ~SettingsAccountFacadeTest() override { ServerSession::Testing::Reset(); }

  // Pumps in real time because the fake player's tests, which share this fixture, go through HTTP.
  template <class T>
  T Run(engine::Task<T>& task) {
    EXPECT_TRUE(h.PumpRealTime([&] { return task.IsCompleted(); }, 40.0));
    return task.Result();
  }

  testing_support::Harness h;
  engine::LogCapture log;
};

// Goes from no session through three failures to a success. The order matters: the success leaves
// a session behind, and the signed-out checks and the failures' log line need it to be unset.
TEST_F(SettingsAccountFacadeTest, TheWebGamesFacadeShowsTheSessionAndMapsTheFlowsOutcome) {
  const auto flow = std::make_shared<ScriptedYandexFlow>();
  YandexSettingsAccountAuthFacade facade(flow);
  EXPECT_TRUE(facade.IsStoreAuthEntryAvailable());
  EXPECT_TRUE(facade.ShowDedicatedAuthButton());
  EXPECT_FALSE(facade.IsAccountSignedIn());
  EXPECT_EQ(facade.GetAccountUserId(), "") << "no session reads as empty text";

  struct Case {
    YandexAuthFlowResult flowResult;
    std::optional<EAccountAuthFailure> failure;
    std::string detail;
  };
  // Each row expects the account failure of the same name as the flow's status, with the detail
  // passed on unchanged.
  const Case cases[] = {
      {YandexAuthFlowResult::Fail(EYandexAuthResult::CancelledByUser), EAccountAuthFailure::CancelledByUser, ""},
      {YandexAuthFlowResult::Fail(EYandexAuthResult::ServerInvalidResponse, "Malformed auth response: {}"),
       EAccountAuthFailure::ServerInvalidResponse, "Malformed auth response: {}"},
      {YandexAuthFlowResult::Fail(EYandexAuthResult::SdkNotReady, "Yandex SDK is not ready."),
       EAccountAuthFailure::SdkNotReady, "Yandex SDK is not ready."},
  };
  for (const auto& c : cases) {
    flow->result = c.flowResult;
    engine::Task<SettingsAccountAuthResult> signing = facade.AuthorizeAsync();
    const SettingsAccountAuthResult result = Run(signing);
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.FailureStatus, c.failure);
    EXPECT_EQ(result.ErrorDetail, c.detail);
  }
  // The line has a separate form for each missing value: a missing uuid reads as empty, a missing
  // error as null and a missing failure as blank. Text that is present stands in quotes, as the
  // success line below shows.
  EXPECT_TRUE(log.Contains("[YandexSettingsAccountAuthFacade] AuthorizeAsync: exit status=ServerInvalidResponse "
                           "error=\"Malformed auth response: {}\" success=false failure=ServerInvalidResponse "
                           "uuid=empty"))
      << log.Dump();

  flow->result = YandexAuthFlowResult::Ok();
  engine::Task<SettingsAccountAuthResult> signing = facade.AuthorizeAsync();
  const SettingsAccountAuthResult result = Run(signing);
  EXPECT_TRUE(result.IsSuccess);
  // The flow's result has no uuid in it, so this value must have been read from the session after
  // the flow ended.
  EXPECT_EQ(result.SuccessUuid, "uu-5") << "the session the flow has just set";
  EXPECT_EQ(result.FailureStatus, std::nullopt);
  EXPECT_TRUE(facade.IsAccountSignedIn());
  EXPECT_EQ(facade.GetAccountUserId(), "ya-5");
  EXPECT_TRUE(log.Contains("[YandexSettingsAccountAuthFacade] AuthorizeAsync: exit status=Success error=null "
                           "success=true failure= uuid=\"uu-5\""));
  // Written on entry, before the flow sets the session, so even the call that succeeds logs
  // signedIn=false.
  EXPECT_TRUE(log.Contains("[YandexSettingsAccountAuthFacade] AuthorizeAsync: enter signedIn=false userId=empty"));

  int changes = 0;
  engine::rx::Disposable subscription = facade.AuthStateChanged().Subscribe([&changes] { ++changes; });
  flow->changed.Raise();
  EXPECT_EQ(changes, 1) << "the flow's signal passes through";
  subscription->Dispose();
  flow->changed.Raise();
  EXPECT_EQ(changes, 1);
  // Disposing must take the listener off the flow's own event, not merely silence it, or the flow
  // would go on holding subscribers of a facade that is no longer in use.
  EXPECT_EQ(flow->changed.SubscriberCount(), 0u);
}

TEST_F(SettingsAccountFacadeTest, ThePublisherFacadeReportsABusyPopupAsAServerErrorWithItsDetail) {
  const auto flow = std::make_shared<ScriptedQuvixFlow>();
  QuvixSettingsAccountAuthFacade facade(flow);
  EXPECT_TRUE(facade.IsStoreAuthEntryAvailable());
  // This facade offers the store entry but no button of its own, unlike the web games one.
  EXPECT_FALSE(facade.ShowDedicatedAuthButton());

  flow->result = QuvixAuthFlowResult::Fail(EQuvixAuthResult::UiUnavailable, "Auth popup is busy.");
  engine::Task<SettingsAccountAuthResult> busy = facade.AuthorizeAsync();
  const SettingsAccountAuthResult failed = Run(busy);
  EXPECT_FALSE(failed.IsSuccess);
  // A popup that cannot be shown is reported as a plain ServerError, so the detail text is all
  // that tells the caller what happened.
  EXPECT_EQ(failed.FailureStatus, EAccountAuthFailure::ServerError);
  EXPECT_EQ(failed.ErrorDetail, "Auth popup is busy.");
  EXPECT_FALSE(facade.IsAccountSignedIn());

  flow->result = QuvixAuthFlowResult::Ok();
  engine::Task<SettingsAccountAuthResult> signing = facade.AuthorizeAsync();
  EXPECT_EQ(Run(signing).SuccessUuid, "uu-6");
  EXPECT_EQ(facade.GetAccountUserId(), "qv-6");
  int changes = 0;
  const engine::rx::Disposable subscription = facade.AuthStateChanged().Subscribe([&changes] { ++changes; });
  flow->changed.Raise();
  EXPECT_EQ(changes, 1);
  // Comes last so that it covers the failed sign-in, the successful one and the passed-on signal
  // together.
  EXPECT_EQ(log.Size(), 0u) << "the publisher facade writes no log lines";
}

// The fake player's facade over the real resolve and a local auth server that is the Dev host.
class FakeFacadeTest : public SettingsAccountFacadeTest {
 protected:
  // Sets up the two conditions the fake player depends on: a development build, and a current host
  // equal to the Dev host in the settings.
  FakeFacadeTest() {
    server.Start();
    // The JSON is built around the local server's address, so the server must be started before
    // this. Prod gets another host, which a test later switches to.
    sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(engine::json::Parse(
        R"({"backend":{"authHost":{"Dev":")" + server.BaseUrl() + R"(","Prod":"https://auth.example"}}})")));
    ServerEndpoints::SetHost(server.BaseUrl());
    engine::Application::Testing::SetDevelopmentBuild(true);
  }
  // Takes back each process-wide setting made in the constructor; the base destructor then resets
  // the session.
  ~FakeFacadeTest() override {
    server.Stop();
    engine::Application::Testing::Reset();
    ServerEndpoints::SetHost("");
    sdk::SdkSettings::SetCurrent(nullptr);
  }

  engine::TestDataFolder folder;
  testing_support::FakeJsonServer server;
  // Built before the constructor body runs, so before the host and the build flag are set. That
  // works because both are looked up when a sign-in is made, which is also what lets a test change
  // them later.
  FakeYandexSettingsAccountAuthFacade facade{
      std::make_shared<StoreUser>(),
      std::make_shared<YandexServerAuthService>(std::make_shared<sdk::http::LocalHttpClient>())};
};

TEST_F(FakeFacadeTest, ASuccessfulSignInSignalsOnceAndAFailedOneNever) {
  // True before any sign-in: the state comes from StoreUser here, not from ServerSession, which is
  // still unset. The id shown is its UserID, not its StoreUserID.
  EXPECT_TRUE(facade.IsAccountSignedIn());
  EXPECT_EQ(facade.GetAccountUserId(), "cloud-uid-9");
  EXPECT_TRUE(facade.ShowDedicatedAuthButton());
  int changes = 0;
  const engine::rx::Disposable subscription = facade.AuthStateChanged().Subscribe([&changes] { ++changes; });

  // The failure runs first, so the zero below cannot be blurred by the signal of a success.
  server.On("POST", kPath, ServerAnswer::Text(503, "try later"));
  engine::Task<SettingsAccountAuthResult> failing = facade.AuthorizeAsync();
  const SettingsAccountAuthResult failed = Run(failing);
  EXPECT_EQ(failed.FailureStatus, EAccountAuthFailure::ServerError);
  EXPECT_NE(failed.ErrorDetail.find("HTTP 503"), std::string::npos) << failed.ErrorDetail;
  EXPECT_EQ(changes, 0);

  server.ClearRoutes();
  server.On("POST", kPath,
            ServerAnswer::Json(200, R"({"uuid":"uu-1","userId":"ya-7","meta":{"url":"https://m1.example"},)"
                                    R"("connectToken":"tok","connectTokenExpiresInSeconds":600})"));
  engine::Task<SettingsAccountAuthResult> signing = facade.AuthorizeAsync();
  const SettingsAccountAuthResult signedIn = Run(signing);
  EXPECT_TRUE(signedIn.IsSuccess);
  EXPECT_EQ(signedIn.SuccessUuid, "uu-1");
  EXPECT_EQ(changes, 1) << "once, on success";
  EXPECT_TRUE(ServerSession::IsAuthorized());
  // The id is read from Prefs after the sign-in, so it is the one stored for the fake player, and
  // it has to turn up in a log line.
  EXPECT_TRUE(log.ContainsPart("id=\"" + engine::Prefs::GetString(FakeYandexPlayer::PlayerIdPrefKey) + "\""))
      << "the device's fake player was resolved";
  // One request for the failure and one for the success, so a 503 is not tried again within the
  // same call.
  EXPECT_EQ(server.Hits("POST", kPath), 2u);
}

// Each row breaks one of the two conditions and keeps the other: first a release build on the Dev
// host, then a development build on a different host. Either is enough to refuse the sign-in.
TEST_F(FakeFacadeTest, OutsideADevelopmentBuildOnTheDevHostTheFakePlayerNeverReachesAServer) {
  struct Case {
    const char* what;
    bool development;
    std::string host;
  };
  const Case cases[] = {
      {"release build", false, server.BaseUrl()},
      {"development build on another host", true, "https://auth.example"},
  };
  int changes = 0;
  const engine::rx::Disposable subscription = facade.AuthStateChanged().Subscribe([&changes] { ++changes; });
  // The route would answer with a full session, so the lack of one comes from the refusal and not
  // from a missing answer.
  server.On("POST", kPath, ServerAnswer::Json(200, R"({"uuid":"uu-1","meta":{"url":"u"},"connectToken":"tok"})"));
  for (const auto& c : cases) {
    // Both settings are written in each pass, so the release flag of the first row does not linger
    // into the second.
    engine::Application::Testing::SetDevelopmentBuild(c.development);
    ServerEndpoints::SetHost(c.host);
    engine::Task<SettingsAccountAuthResult> signing = facade.AuthorizeAsync();
    const SettingsAccountAuthResult result = Run(signing);
    EXPECT_FALSE(result.IsSuccess) << c.what;
    // InvalidData rather than ServerError shows that the call was turned down before sending,
    // which matters for the second row, whose host is not the server counted below.
    EXPECT_EQ(result.FailureStatus, EAccountAuthFailure::InvalidData) << c.what;
    EXPECT_EQ(result.ErrorDetail, "Invalid Yandex auth request.") << c.what;
  }
  EXPECT_EQ(server.Hits("POST", kPath), 0u);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(ServerSession::IsAuthorized());
}

}  // namespace settings_account_facade_tests
