#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/auth/ServerEndpoints.h"
#include "backend/auth/ServerSession.h"
#include "backend/profile/MetaProfileAnalytics.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/signin/DummyYandexAuthRequestSource.h"
#include "platform/signin/DummyYandexGamesAuthService.h"
#include "platform/signin/UserAuthenticationInstaller.h"
#include "platform/signin/YandexAuthBootstrapController.h"
#include "platform/signin/YandexAuthFlowService.h"
#include "platform/signin/YandexGamesAuthServiceInitializable.h"
#include "platform/signin/YandexServerAuthService.h"
#include "sdk/http/LocalHttpClient.h"
#include "startup/foundation/IAppLifecycleEvents.h"
#include "tests/support/FakeJsonServer.h"
#include "tests/support/Harness.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace yandex_sign_in_tests {

using testing_support::ServerAnswer;

constexpr const char* kPath = "/api/auth/yandex/resolve";
// A distinctive text that can be searched for in the log to prove the connect token is not written
// there. One case below spells the same text inside a raw JSON literal, so the two must change
// together.
constexpr const char* kSecret = "tok-SECRET-yandex";

// Pastes both arguments into the JSON without escaping, so neither may hold a quote or a
// backslash. An empty argument still leaves its key in place, which differs from a record where
// the key is absent.
std::string Answer(const std::string& connectToken, const std::string& metaUrl) {
  return R"({"uuid":"uu-1","userId":"ya-7","meta":{"server":"m1","url":")" + metaUrl + R"(","version":"3"},)" +
         R"("connectToken":")" + connectToken + R"(","connectTokenExpiresInSeconds":600})";
}

// A request the resolver accepts as it stands; tests copy it and spoil one field to get a refusal.
// The id agrees with FakeSdk::GetUserId and with the userId in Answer.
YandexAuthRequest Player() {
  YandexAuthRequest r;
  r.Auth = true;
  r.Id = "ya-7";
  r.Name = "Ann";
  r.Photo = "https://avatars.example/a.png";
  r.ClientVersion = "1.0.0";
  return r;
}

// A platform SDK whose state the test sets: it gets ready at `readyAt` seconds of real time, and an
// interactive sign-in waits while `holdAuthorize` is set.
class FakeSdk final : public IYandexGamesAuthService {
 public:
  engine::Event<>& OnAuthStateChanged() override { return changed; }
  void Initialize() override { ++initializeCalls; }
  // With readyAt left at 0 the SDK is ready from the first check; a time in the future makes
  // callers wait for it.
  bool IsSdkReady() const override { return engine::Time::realtimeSinceStartupAsDouble() >= readyAt; }
  bool IsAuthorized() const override { return authorized; }
  std::string GetUserId() const override { return "ya-7"; }
  void RequestShowAuthorizationPopup() override {}
  engine::Task<EYandexAuthResult> AuthorizeAsync() override {
    // Counted before the wait, so a sign-in that is still held already shows in authorizeCalls.
    ++authorizeCalls;
    engine::Wait held = engine::WaitWhile([this] { return holdAuthorize; });
    co_await held;
    // Only a success flips the platform state, so after a cancelled or refused sign-in a later
    // call still finds the player signed out.
    if (authorizeResult == EYandexAuthResult::Success) authorized = true;
    co_return authorizeResult;
  }

  engine::Event<> changed;
  double readyAt = 0;
  bool authorized = false;
  bool holdAuthorize = false;
  EYandexAuthResult authorizeResult = EYandexAuthResult::Success;
  int initializeCalls = 0;
  int authorizeCalls = 0;
};

class FakeRequestSource final : public IYandexAuthRequestSource {
 public:
  std::optional<YandexAuthRequest> TryFromSdkPlayer() override { return request; }
  // Tests reset this to act as a platform that is signed in but yields no player data.
  std::optional<YandexAuthRequest> request = Player();
};

class YandexSignInTest : public ::testing::Test {
 protected:
  YandexSignInTest() {
    ServerSession::Testing::Reset();
    // The server has to be running before its base URL is read, and the endpoints must point at it
    // before a test resolves anything. The destructor blanks the host again so that later tests do
    // not inherit this server's address.
    server.Start();
    ServerEndpoints::SetHost(server.BaseUrl());
  }
  ~YandexSignInTest() override {
    server.Stop();
    ServerEndpoints::SetHost("");
    ServerSession::Testing::Reset();
  }

  // Each call builds a new flow over the same SDK, resolver and source. A test that checks sharing
  // between calls must therefore keep one flow and not call this twice.
  std::shared_ptr<YandexAuthFlowService> Flow() { return std::make_shared<YandexAuthFlowService>(sdk, resolver, source); }

  // Runs frames until the task ends or the limit of 40.0 is reached, then reads its result. The
  // check is an EXPECT because gtest's fatal ASSERT macros need a function that returns void.
  template <class T>
  T Run(engine::Task<T>& task) {
    EXPECT_TRUE(h.PumpRealTime([&] { return task.IsCompleted(); }, 40.0));
    return task.Result();
  }
  std::size_t Hits() const { return server.Hits("POST", kPath); }
  // Looks only at lines captured since the last log.Clear(), so a test that clears the log has to
  // call this before each clear.
  void ExpectNoSecretLogged() const {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }

  testing_support::Harness h;
  engine::LogCapture log;
  testing_support::FakeJsonServer server;
  std::shared_ptr<YandexServerAuthService> resolver =
      std::make_shared<YandexServerAuthService>(std::make_shared<sdk::http::LocalHttpClient>());
  std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
  std::shared_ptr<FakeRequestSource> source = std::make_shared<FakeRequestSource>();
};

TEST_F(YandexSignInTest, TheResolveSetsTheSessionOnlyFromAUsableAnswer) {
  struct Case {
    // `what` names the case in failure messages. `detailPart` needs to be only a part of the error
    // detail, which lets a case leave out text that follows it. A case with an empty `warning`
    // skips the log check.
    const char* what;
    ServerAnswer answer;
    EYandexAuthResult status;
    std::string detailPart;
    std::string warning;
  };
  const Case cases[] = {
      {"no uuid", ServerAnswer::Json(200, R"({"userId":"ya-7"})"), EYandexAuthResult::ServerInvalidResponse,
       "Malformed auth response: ", ""},
      {"an error whose text says malformed in lower case", ServerAnswer::Text(400, "malformed player"),
       EYandexAuthResult::ServerInvalidResponse, "HTTP 400", ""},
      {"another error", ServerAnswer::Text(503, "try later"), EYandexAuthResult::ServerError, "HTTP 503", ""},
      {"not JSON", ServerAnswer::Text(200, "<html>maintenance</html>"), EYandexAuthResult::ServerError, "", ""},
      {"no connect token", ServerAnswer::Json(200, Answer("", "https://m1.example")),
       EYandexAuthResult::ServerInvalidResponse, "Auth response is missing connectToken.",
       "[YandexServerAuthService] ResolveAsync: branch=missingToken tokenPresent=false"},
      {"no meta url", ServerAnswer::Json(200, Answer(kSecret, "")), EYandexAuthResult::ServerInvalidResponse,
       "Auth response is missing meta url.",
       "[YandexServerAuthService] ResolveAsync: branch=missingMeta metaNull=false metaUrl=empty"},
      {"no meta record", ServerAnswer::Json(200, R"({"uuid":"uu-1","connectToken":"tok-SECRET-yandex"})"),
       EYandexAuthResult::ServerInvalidResponse, "Auth response is missing meta url.",
       "[YandexServerAuthService] ResolveAsync: branch=missingMeta metaNull=true metaUrl=null"},
  };
  for (const auto& c : cases) {
    // Routes and log are emptied first, so a case can match neither the answer nor the warning of
    // the one before it.
    server.ClearRoutes();
    server.On("POST", kPath, c.answer);
    log.Clear();
    int changes = 0;
    // The lambda refers to a counter that lives for one pass of the loop. Changed is static and
    // outlives it, so the Clear at the end of the pass is needed; otherwise the successful resolve
    // after the loop would write to a dead variable.
    ServerSession::Changed.Subscribe([&changes] { ++changes; });
    engine::Task<YandexAuthFlowResult> resolving = resolver->ResolveAsync(Player(), {});
    const YandexAuthFlowResult result = Run(resolving);
    EXPECT_EQ(result.Status, c.status) << c.what;
    // Fatal, because the next line dereferences the optional detail.
    ASSERT_TRUE(result.ErrorDetail) << c.what;
    EXPECT_NE(result.ErrorDetail->find(c.detailPart), std::string::npos) << c.what << ": " << *result.ErrorDetail;
    if (!c.warning.empty()) {
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << c.what << log.Dump();
    }
    EXPECT_FALSE(ServerSession::IsAuthorized()) << c.what;
    EXPECT_EQ(changes, 0) << c.what << ": the session is untouched";
    ServerSession::Changed.Clear();
    ExpectNoSecretLogged();
  }
  // The log still holds the lines of the last case, since it is cleared at the start of a pass and
  // not at its end. This check therefore depends on the case without a meta record staying last.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[YandexServerAuthService] ResolveAsync: branch=missingMeta metaNull=true metaUrl=null"));

  server.ClearRoutes();
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  log.Clear();
  // The same player and route shape as the failing cases, now with both a token and a meta url.
  // The log may say that a token is present and when it expires, but not its text.
  engine::Task<YandexAuthFlowResult> resolving = resolver->ResolveAsync(Player(), {});
  EXPECT_EQ(Run(resolving), YandexAuthFlowResult::Ok());
  EXPECT_TRUE(ServerSession::IsAuthorized());
  EXPECT_EQ(ServerSession::Uuid(), "uu-1");
  EXPECT_EQ(ServerSession::ConnectToken(), kSecret);
  EXPECT_TRUE(resolver->IsServerAuthorized());
  EXPECT_TRUE(log.Contains("[YandexServerAuthService] ResolveAsync: response uuid=\"uu-1\" userId=\"ya-7\" "
                           "metaServer=\"m1\" metaUrl=\"https://m1.example\" metaVersion=\"3\" "
                           "tokenPresent=true expiresIn=600"))
      << log.Dump();
  EXPECT_TRUE(log.Contains("[YandexServerAuthService] ResolveAsync: exit status=Success uuid=\"uu-1\" userId=\"ya-7\""));
  ExpectNoSecretLogged();
}

TEST_F(YandexSignInTest, ARequestNotWorthResolvingNeverReachesTheServerAndTextsAreQuotedInTheLog) {
  YandexAuthRequest signedOut = Player();
  signedOut.Auth = false;
  YandexAuthRequest placeholder = Player();
  placeholder.Id = "unauthorized";
  // One request for each reason to refuse: no request, a player who is not signed in, and the
  // placeholder id. All three give the same result, so the log lines below are what tells the
  // reasons apart.
  const std::optional<YandexAuthRequest> requests[] = {std::nullopt, signedOut, placeholder};
  for (const auto& request : requests) {
    engine::Task<YandexAuthFlowResult> refused = resolver->ResolveAsync(request, {});
    EXPECT_EQ(Run(refused), YandexAuthFlowResult::Fail(EYandexAuthResult::InvalidData, "Invalid Yandex auth request."));
  }
  // No route is registered in this test; the count of 0 shows that the refusal happens before any
  // request is sent.
  EXPECT_EQ(Hits(), 0u);
  EXPECT_TRUE(log.Contains("[YandexServerAuthService] ResolveAsync: enter auth= id=null name=null photo=null "
                           "clientVersion=null"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[YandexServerAuthService] ResolveAsync: branch=invalidRequest auth=false id=\"ya-7\""));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[YandexServerAuthService] ResolveAsync: branch=invalidRequest auth=true id=\"unauthorized\""));

  // One line, double quotes as apostrophes, an empty text and a missing one named.
  YandexAuthRequest odd = placeholder;
  odd.Name = "Ann \"A\"\r\nB";
  odd.Photo = "";
  odd.ClientVersion.reset();
  // Built from the placeholder, so this request is refused too and only its enter line matters.
  // Carriage return and line feed each become one space, which is why two spaces stand between 'A'
  // and B in the expected text.
  engine::Task<YandexAuthFlowResult> quoted = resolver->ResolveAsync(odd, {});
  Run(quoted);
  EXPECT_TRUE(log.Contains("[YandexServerAuthService] ResolveAsync: enter auth=true id=\"unauthorized\" "
                           "name=\"Ann 'A'  B\" photo=empty clientVersion=null"))
      << log.Dump();
}

TEST_F(YandexSignInTest, WithTheDummiesARestoreWaitsTenSecondsAndEverythingElseEndsAtOnce) {
  const auto dummy = std::make_shared<DummyYandexGamesAuthService>();
  const auto flow =
      std::make_shared<YandexAuthFlowService>(dummy, resolver, std::make_shared<DummyYandexAuthRequestSource>());
  // The span is taken from the engine's clock around the frames that are run, so it measures the
  // flow's own 10000 ms limit. The upper bound of 10.1 leaves room for the frame that passes the
  // limit.
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  engine::Task<YandexAuthFlowResult> restore = flow->TryRestoreSessionAsync({});
  EXPECT_TRUE(h.RunUntil([&] { return restore.IsCompleted(); }, 2000));
  const double waited = engine::Time::realtimeSinceStartupAsDouble() - start;
  EXPECT_GE(waited, 10.0);
  EXPECT_LT(waited, 10.1);
  EXPECT_EQ(restore.Result(), YandexAuthFlowResult::Fail(EYandexAuthResult::SdkNotReady, "Yandex SDK is not ready."));
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] WaitForSdkReadyAsync: enter sdkReady=false timeoutMs=10000"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[YandexAuthFlowService] TryRestoreSessionAsync: branch=sdkNotReady sdkReady=false"));

  // No frame runs between these calls and the check below, so both tasks must finish inside the
  // call itself. An interactive sign-in that waited for the SDK as the restore does would fail
  // here.
  engine::Task<YandexAuthFlowResult> signIn = flow->AuthorizeAsync({});
  engine::Task<bool> restorer = flow->TryRestoreServerSessionAsync({});
  ASSERT_TRUE(signIn.IsCompleted() && restorer.IsCompleted()) << "both at once";
  // This failure comes straight from the SDK result and has no detail text, unlike the timed-out
  // restore above, which carries one.
  EXPECT_EQ(signIn.Result(), YandexAuthFlowResult::Fail(EYandexAuthResult::SdkNotReady));
  EXPECT_FALSE(restorer.Result());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[YandexAuthFlowService] AuthorizeAsync: branch=sdkFailed sdkResult=SdkNotReady"));
  dummy->RequestShowAuthorizationPopup();
  EXPECT_TRUE(log.Contains("[DummyYandexGamesAuthService]: Authorization popup is not available on this platform."));
  EXPECT_EQ(Hits(), 0u);
}

TEST_F(YandexSignInTest, ARestoreWaitsForTheSdkThenResolvesTheSignedInPlayerOnce) {
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  h.SetStep(0.5);
  // Frames fall at 0.5, 1.0 and so on up to 3.0, the first one at or past 2.9, hence ms=3000
  // below. Choosing 2.9 over 3.0 keeps the moment off a frame boundary, where rounding could shift
  // it by a frame.
  sdk->readyAt = engine::Time::realtimeSinceStartupAsDouble() + 2.9;  // ready at the sixth half-second frame
  sdk->authorized = true;
  const auto flow = Flow();
  engine::Task<YandexAuthFlowResult> restore = flow->TryRestoreSessionAsync({});
  EXPECT_EQ(Run(restore), YandexAuthFlowResult::Ok());
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] WaitForSdkReadyAsync: exit ready=true ms=3000")) << log.Dump();
  EXPECT_TRUE(log.Contains(
      "[YandexAuthFlowService] TryRestoreSessionAsync: branch=resolve serverAuthorized=false sdkAuthorized=true"));
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] TryRestoreSessionAsync: exit status=Success error=null"));
  EXPECT_TRUE(ServerSession::IsAuthorized());

  // The session set by the first restore is still there, so this one ends at the sessionAlive
  // branch and the request count stays at 1.
  engine::Task<YandexAuthFlowResult> again = flow->TryRestoreSessionAsync({});
  EXPECT_EQ(Run(again), YandexAuthFlowResult::Ok());
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] WaitForSdkReadyAsync: exit ready=true ms=0"));
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] TryRestoreSessionAsync: exit status=Success branch=sessionAlive"));
  EXPECT_EQ(Hits(), 1u) << "a live session needs no request";
  EXPECT_EQ(sdk->authorizeCalls, 0) << "a restore never opens the sign-in window";

  // A player the platform has not signed in is not signed in silently.
  ServerSession::Clear();
  sdk->authorized = false;
  engine::Task<YandexAuthFlowResult> rejected = flow->TryRestoreSessionAsync({});
  EXPECT_EQ(Run(rejected), YandexAuthFlowResult::Fail(EYandexAuthResult::RejectedByUser));
  EXPECT_EQ(sdk->authorizeCalls, 0);
  ExpectNoSecretLogged();
}

TEST_F(YandexSignInTest, AnInteractiveSignInResolvesAKnownPlayerAtOnceAndReportsARefusalOrMissingData) {
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  const auto flow = Flow();

  sdk->authorizeResult = EYandexAuthResult::CancelledByUser;
  engine::Task<YandexAuthFlowResult> cancelled = flow->AuthorizeAsync({});
  EXPECT_EQ(Run(cancelled), YandexAuthFlowResult::Fail(EYandexAuthResult::CancelledByUser));
  EXPECT_EQ(Hits(), 0u);

  sdk->authorizeResult = EYandexAuthResult::Success;
  // The sign-in itself now succeeds and leaves the fake SDK authorized, but there is no player to
  // send. That state, platform signed in and server not, is what the next step of this test starts
  // from.
  source->request.reset();
  engine::Task<YandexAuthFlowResult> noData = flow->AuthorizeAsync({});
  EXPECT_EQ(Run(noData), YandexAuthFlowResult::Fail(EYandexAuthResult::InvalidData, "Invalid Yandex player data."));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[YandexAuthFlowService] ResolveFromSdkAsync: branch=invalidPlayer"));
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] AuthorizeAsync: exit status=InvalidData "
                           "error=\"Invalid Yandex player data.\""));
  EXPECT_EQ(sdk->authorizeCalls, 2);

  // The platform already knows the player: no sign-in window, only the resolve.
  source->request = Player();
  engine::Task<YandexAuthFlowResult> known = flow->AuthorizeAsync({});
  EXPECT_EQ(Run(known), YandexAuthFlowResult::Ok());
  // Still 2, from the cancelled sign-in and the one without data; the known player added none.
  EXPECT_EQ(sdk->authorizeCalls, 2);
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] AuthorizeAsync: branch=resolveExistingSdkAuth"));
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] ResolveFromSdkAsync: branch=resolve auth=true id=\"ya-7\" "
                           "name=\"Ann\" clientVersion=\"1.0.0\""));
  EXPECT_TRUE(ServerSession::IsAuthorized());

  // Both signed in: the platform is asked again and the session resolved anew.
  engine::Task<YandexAuthFlowResult> anew = flow->AuthorizeAsync({});
  EXPECT_EQ(Run(anew), YandexAuthFlowResult::Ok());
  EXPECT_EQ(sdk->authorizeCalls, 3);
  // One request for the known player and one for the renewed session. The cancelled sign-in and
  // the one without data sent nothing.
  EXPECT_EQ(Hits(), 2u);
  EXPECT_TRUE(log.Contains("[YandexAuthFlowService] AuthorizeAsync: branch=resolve sdkResult=Success"));
  EXPECT_TRUE(log.Contains(
      "[YandexAuthFlowService] AuthorizeAsync: enter sdkReady=true sdkAuthorized=true serverAuthorized=true"));
  ExpectNoSecretLogged();
}

TEST_F(YandexSignInTest, ASignInOrRestoreAskedForMeanwhileSharesTheRunningOne) {
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  // Keeps the first sign-in open while the other two calls arrive. Without the hold it could
  // finish first, and there would be nothing left to share.
  sdk->holdAuthorize = true;
  const auto flow = Flow();
  engine::Task<YandexAuthFlowResult> first = flow->AuthorizeAsync({});
  engine::Task<YandexAuthFlowResult> second = flow->AuthorizeAsync({});
  engine::Task<YandexAuthFlowResult> restore = flow->TryRestoreSessionAsync({});
  // Gives the second sign-in and the restore frames in which they could wrongly finish or start
  // work of their own.
  h.RunFrames(3);
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_FALSE(restore.IsCompleted());
  sdk->holdAuthorize = false;
  EXPECT_EQ(Run(first), YandexAuthFlowResult::Ok());
  EXPECT_EQ(Run(second), YandexAuthFlowResult::Ok());
  EXPECT_EQ(Run(restore), YandexAuthFlowResult::Ok());
  EXPECT_EQ(sdk->authorizeCalls, 1);
  EXPECT_EQ(Hits(), 1u);
  // The SDK is ready from the start, so a restore running by itself would have logged this line
  // with a wait of 0 ms.
  EXPECT_EQ(log.Count("[YandexAuthFlowService] WaitForSdkReadyAsync: exit ready=true ms=0"), 0u)
      << "the restore did not run beside the sign-in";

  // Once it ended, a new call runs on its own.
  sdk->authorized = false;
  // A result other than the shared Ok, so that a flow handing out its finished task again would be
  // caught.
  sdk->authorizeResult = EYandexAuthResult::RejectedByUser;
  engine::Task<YandexAuthFlowResult> later = flow->AuthorizeAsync({});
  EXPECT_EQ(Run(later), YandexAuthFlowResult::Fail(EYandexAuthResult::RejectedByUser));
  EXPECT_EQ(sdk->authorizeCalls, 2);
}

TEST_F(YandexSignInTest, TheAccountInstallerBindsTheDummiesAndTheSdkStartsOnceAtStartUp) {
  engine::di::Container container;
  // The installer alone has to supply both services; nothing else is bound in this container.
  container.Install<UserAuthenticationInstaller>();
  const auto bound = container.Resolve<IYandexGamesAuthService>();
  EXPECT_EQ(bound, container.Resolve<DummyYandexGamesAuthService>()) << "bound for its interfaces and itself";
  EXPECT_FALSE(bound->IsSdkReady());
  EXPECT_EQ(container.Resolve<IYandexAuthRequestSource>()->TryFromSdkPlayer(), std::nullopt);
  container.Dispose();

  YandexGamesAuthServiceInitializable start(sdk);
  start.Initialize();
  // The second call must not reach the SDK, so its Initialize count stays at 1.
  start.Initialize();
  EXPECT_EQ(sdk->initializeCalls, 1);
}

// --- the boot restore ---

// A flow whose restores answer from a script (SdkNotReady once it runs out), noting when each ran.
class ScriptedFlow final : public IYandexAuthFlowService {
 public:
  engine::Event<>& AuthStateChanged() override { return changed; }
  engine::Task<YandexAuthFlowResult> AuthorizeAsync(engine::CancellationToken) override {
    co_return YandexAuthFlowResult::Fail(EYandexAuthResult::SdkNotReady);
  }
  engine::Task<YandexAuthFlowResult> TryRestoreSessionAsync(engine::CancellationToken) override {
    // Noted before the script is read, so an unscripted restore is timed as well. The tests take
    // both the number of attempts and the waits between them from this list.
    calls.push_back(engine::Time::realtimeSinceStartupAsDouble());
    if (script.empty()) co_return YandexAuthFlowResult::Fail(EYandexAuthResult::SdkNotReady, "Yandex SDK is not ready.");
    // Copied out before the erase, which would leave a reference to the first element dangling.
    // Each scripted answer is used once.
    const YandexAuthFlowResult next = script.front();
    script.erase(script.begin());
    co_return next;
  }
  engine::Event<> changed;
  std::vector<YandexAuthFlowResult> script;
  std::vector<double> calls;
};

class Lifecycle final : public IAppLifecycleEvents {
 public:
  // The three tick events are one object, so raising it would reach the subscribers of all of
  // them.
  engine::Event<>& TickEvent() override { return tick; }
  engine::Event<>& LateTickEvent() override { return tick; }
  engine::Event<>& FixedTickEvent() override { return tick; }
  engine::Event<>& AppExitEvent() override { return exit; }
  engine::Event<bool>& AppPauseEvent() override { return pause; }
  engine::Event<bool>& AppFocusEvent() override { return focus; }
  engine::Event<> tick, exit;
  engine::Event<bool> pause, focus;
};

class Dispatcher final : public testing_support::NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    // Flattens an event to one comparable line, such as "MetaAuthRestoreFailed Status=SdkNotReady
    // Attempt=0". The invariant culture keeps numbers the same whatever the machine's locale.
    std::string line = name;
    for (const auto& p : parameters) line += " " + p.Key + "=" + p.Value.ToString(engine::CultureInfo::Invariant());
    events.push_back(line);
  }
  std::vector<std::string> events;
};

class BootRestoreTest : public ::testing::Test {
 protected:
  BootRestoreTest() {
    ServerSession::Testing::Reset();
    // One second per frame lets minutes of back-off run in few frames. A wait can end up to a
    // frame late, which is why the tests compare times with a tolerance of 1.01.
    h.SetStep(1.0);
  }
  ~BootRestoreTest() override { ServerSession::Testing::Reset(); }

  // Seconds between the restores so far.
  std::vector<double> Gaps() const {
    std::vector<double> gaps;
    // Starts at the second call, so n calls give n - 1 gaps, and none or one gives an empty list.
    for (std::size_t i = 1; i < flow->calls.size(); ++i) gaps.push_back(flow->calls[i] - flow->calls[i - 1]);
    return gaps;
  }
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> found;
    // Keeps events that begin with the name, parameters included, in the order they were sent.
    for (const auto& e : dispatcher->events)
      if (e.rfind(name, 0) == 0) found.push_back(e);
    return found;
  }

  testing_support::Harness h;
  engine::LogCapture log;
  std::shared_ptr<ScriptedFlow> flow = std::make_shared<ScriptedFlow>();
  std::shared_ptr<Lifecycle> lifecycle = std::make_shared<Lifecycle>();
  std::shared_ptr<Dispatcher> dispatcher = std::make_shared<Dispatcher>();
  // Declared last because its initializer uses the members above, which C++ builds in declaration
  // order. It is also destroyed first, while the flow, the events and the dispatcher its lambda
  // reads still exist.
  YandexAuthBootstrapController controller{
      flow, lifecycle,
      std::make_shared<MetaProfileAnalytics>(engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>(
          [this] { return engine::di::Optional<IAnalyticsEventDispatcher>(dispatcher); }))};
};

TEST_F(BootRestoreTest, APassingFailureIsRetriedWithBackOffThenOnFocusOnly) {
  controller.Initialize();
  // The twelve waits add up to 5 + 10 + 20 + 40 + 8 * 60 = 555 s, so 600 s covers them even if
  // each ends a frame late.
  h.RunFor(600);
  ASSERT_EQ(flow->calls.size(), 13u) << "the boot restore and twelve timed attempts";
  // The wait doubles from 5 s and is held at 60 s, where the next doubling would give 80.
  const std::vector<double> expected = {5, 10, 20, 40, 60, 60, 60, 60, 60, 60, 60, 60};
  const std::vector<double> gaps = Gaps();
  ASSERT_EQ(gaps.size(), expected.size());
  for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 1.01) << "wait " << i + 1;
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            std::vector<std::string>{"[YandexAuthBootstrapController] RetryRestoreAsync: 12 timed attempts failed, "
                                     "last status=SdkNotReady — retrying on focus only"});
  const auto failed = Events("MetaAuthRestoreFailed");
  // Thirteen tries send twelve events: the boot restore is Attempt=0 and the eleventh retry
  // Attempt=11. The twelfth retry appears in the log and is followed by the single error line.
  ASSERT_EQ(failed.size(), 12u);
  EXPECT_EQ(failed.front(), "MetaAuthRestoreFailed Status=SdkNotReady Attempt=0");
  EXPECT_EQ(failed.back(), "MetaAuthRestoreFailed Status=SdkNotReady Attempt=11");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[YandexAuthBootstrapController] BootstrapAuthAsync: branch=restoreFailed "
                           "status=SdkNotReady error=\"Yandex SDK is not ready.\""));
  EXPECT_TRUE(log.Contains("[YandexAuthBootstrapController] RetryRestoreAsync: attempt=12 status=SdkNotReady "
                           "error=\"Yandex SDK is not ready.\""));

  h.RunFor(3000);
  EXPECT_EQ(flow->calls.size(), 13u) << "no timed attempt after the twelfth";
  lifecycle->focus.Raise(false);
  h.RunFrames(2);
  EXPECT_EQ(flow->calls.size(), 13u) << "losing focus is no reason";
  lifecycle->focus.Raise(true);
  h.RunFrames(2);
  EXPECT_EQ(flow->calls.size(), 14u) << "regaining focus tries at once";
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << "one error line only";

  flow->script = {YandexAuthFlowResult::Ok()};
  lifecycle->focus.Raise(true);
  h.RunFrames(2);
  EXPECT_EQ(flow->calls.size(), 15u);
  // Numbering runs on through focus attempts: 0 at boot, 1 to 12 timed, 13 for the failed focus
  // above and 14 for this one.
  EXPECT_EQ(Events("MetaAuthRestoreRecovered"), std::vector<std::string>{"MetaAuthRestoreRecovered Attempt=14"});
  lifecycle->focus.Raise(true);
  h.RunFor(100);
  EXPECT_EQ(flow->calls.size(), 15u) << "the run ended and left the focus event";
  // Nobody listening shows that the run unsubscribed, and did not merely ignore the last focus
  // change.
  EXPECT_EQ(lifecycle->focus.SubscriberCount(), 0u);
}

TEST_F(BootRestoreTest, FocusTriesAtOnceAndTheNextWaitIsTheNextAttempts) {
  controller.Initialize();
  h.RunFor(8);
  ASSERT_EQ(flow->calls.size(), 2u) << "the boot restore and the first retry after 5 s";
  h.RunFor(2);  // a few seconds into the 10 s wait
  const double focusedAt = engine::Time::realtimeSinceStartupAsDouble();
  // About 5 s into the wait that began with the retry at 5 s. The attempt that was due at about 15
  // s is made now and uses up its place in the schedule.
  lifecycle->focus.Raise(true);
  h.RunFrames(2);
  ASSERT_EQ(flow->calls.size(), 3u);
  EXPECT_NEAR(flow->calls[2], focusedAt, 1.01) << "tried at once";
  // Below the 10 s the timer alone would have taken.
  EXPECT_LT(flow->calls[2] - flow->calls[1], 9.0);
  h.RunFor(25);
  ASSERT_EQ(flow->calls.size(), 4u);
  // The 10 s step is not repeated after the focus attempt; the third entry of the back-off
  // applies, counted from that attempt.
  EXPECT_NEAR(flow->calls[3] - flow->calls[2], 20.0, 1.01) << "attempt 3 waits 20 s";
}

TEST_F(BootRestoreTest, ARefusalIsNotRetriedAndASessionSetElsewhereEndsTheRetries) {
  flow->script = {YandexAuthFlowResult::Fail(EYandexAuthResult::RejectedByUser)};
  controller.Initialize();
  h.RunFor(120);
  EXPECT_EQ(flow->calls.size(), 1u);
  EXPECT_TRUE(dispatcher->events.empty());
  EXPECT_EQ(lifecycle->focus.SubscriberCount(), 0u) << "no retry run";

  // A second controller starts a boot restore of its own over the same flow, events and
  // dispatcher. The first one sent no events and left no focus subscription, so what follows
  // belongs to this one.
  YandexAuthBootstrapController second(
      flow, lifecycle,
      std::make_shared<MetaProfileAnalytics>(engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>>(
          [this] { return engine::di::Optional<IAnalyticsEventDispatcher>(dispatcher); })));
  flow->calls.clear();
  // One scripted server error, after which the flow answers SdkNotReady. Both are retried, unlike
  // the refusal above.
  flow->script = {YandexAuthFlowResult::Fail(EYandexAuthResult::ServerError, "HTTP 503")};
  second.Initialize();
  h.RunFor(20);
  ASSERT_EQ(flow->calls.size(), 3u) << "at 0, 5 and 15 s";
  AuthResolveResponse response;
  response.Uuid = "uu-9";
  response.ConnectToken = "t";
  // Sets the session directly while the controller is in its 20 s wait before attempt 3. The
  // recovery is reported within two frames, so the wait is cut short, and it carries the number of
  // the attempt that was never made.
  ServerSession::Set(response);
  h.RunFrames(2);
  EXPECT_EQ(Events("MetaAuthRestoreRecovered"), std::vector<std::string>{"MetaAuthRestoreRecovered Attempt=3"});
  h.RunFor(120);
  EXPECT_EQ(flow->calls.size(), 3u) << "the flow is not called again";
  EXPECT_EQ(Events("MetaAuthRestoreFailed").front(), "MetaAuthRestoreFailed Status=ServerError Attempt=0");
}

}  // namespace yandex_sign_in_tests
