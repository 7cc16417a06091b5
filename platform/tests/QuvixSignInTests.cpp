/*
 * Drives the Quvix sign-in with a scripted SDK, player source and popup around the real
 * QuvixServerAuthService and QuvixAuthFlowService. The flow signs in through the SDK, takes the
 * player from the request source and has the resolver post it to a local JSON server; a usable
 * answer ends up in the static ServerSession. The tests follow that path through the silent boot
 * phase, the second phase with its popup, an explicit sign-in and a restore. Outcomes are read
 * from task results, call counters, server hits and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/auth/IServerSessionRestorer.h"
#include "backend/auth/ServerEndpoints.h"
#include "backend/auth/ServerSession.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "platform/signin/DummyQuvixAuthRequestSource.h"
#include "platform/signin/DummyQuvixSdkAuthService.h"
#include "platform/signin/IYandexAuthUiGateway.h"
#include "platform/signin/QuvixAuthFlowService.h"
#include "platform/signin/QuvixAuthInstaller.h"
#include "platform/signin/QuvixServerAuthService.h"
#include "sdk/http/LocalHttpClient.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/FakeJsonServer.h"
#include "tests/support/GeneralFlagsStub.h"
#include "tests/support/Harness.h"

namespace quvix_sign_in_tests {

using testing_support::ServerAnswer;

constexpr const char* kPath = "/api/auth/quvix/resolve";
constexpr const char* kSecret = "tok-SECRET-quvix";

// Builds the server's answer around the two fields whose absence the resolve rejects; the rest is
// fixed and turns up again in the session and log checks. The arguments are pasted in unescaped,
// so they must not hold quotes or backslashes.
std::string Answer(const std::string& connectToken, const std::string& metaUrl) {
  return R"({"uuid":"uu-1","userId":"qv-7","meta":{"server":"m1","url":")" + metaUrl + R"(","version":"3"},)" +
         R"("connectToken":")" + connectToken + R"(","connectTokenExpiresInSeconds":600})";
}

// A request complete enough for the resolver to send. Tests that need an invalid one spoil a field
// of their own copy.
QuvixAuthRequest Player() {
  QuvixAuthRequest r;
  r.GameUid = "game-uid-1";
  r.UserId = "qv-7";
  r.GameToken = "gt";
  r.ClientVersion = "1.0.0";
  return r;
}

// A platform SDK whose state the test sets; an authorisation waits while `holdAuthorize` is set.
class FakeSdk final : public IQuvixSdkAuthService {
 public:
  engine::Event<>& OnAuthStateChanged() override { return changed; }
  void Initialize() override { ++initializeCalls; }
  bool IsSdkReady() const override { return ready; }
  bool IsAuthorized() const override { return authorized; }
  std::string GetUserId() const override { return "qv-7"; }
  void RequestShowAuthorizationPopup() override {}
  // Counts the call before waiting, so a held sign-in already shows in authorizeCalls. The result
  // is read after the wait, so a test may still change it while the call is held.
  engine::Task<EQuvixAuthResult> AuthorizeAsync() override {
    ++authorizeCalls;
    // The condition captures this, so the fake must outlive a held call.
    engine::Wait held = engine::WaitWhile([this] { return holdAuthorize; });
    co_await held;
    co_return authorizeResult;
  }
  // Plays back silentResults one per call and answers Success once the script is empty. With
  // {RejectedByUser, Success} the boot attempt fails and the retry after the popup succeeds.
  engine::Task<EQuvixAuthResult> AuthorizeSilentAsync() override {
    ++silentCalls;
    co_return silentResults.empty() ? EQuvixAuthResult::Success : PopSilent();
  }
  // Needs a non-empty script, since front on an empty vector is undefined; AuthorizeSilentAsync
  // checks that first.
  EQuvixAuthResult PopSilent() {
    const auto r = silentResults.front();
    silentResults.erase(silentResults.begin());
    return r;
  }

  engine::Event<> changed;
  bool ready = true;
  bool authorized = false;
  bool holdAuthorize = false;
  EQuvixAuthResult authorizeResult = EQuvixAuthResult::Success;
  std::vector<EQuvixAuthResult> silentResults;
  int initializeCalls = 0;
  int authorizeCalls = 0;
  int silentCalls = 0;
};

// Both answers come from the same optional, so a source that says it is authorised also has a
// player to hand out.
class FakeRequestSource final : public IQuvixAuthRequestSource {
 public:
  std::optional<QuvixAuthRequest> TryFromSdkPlayer() override { return request; }
  bool IsAuthorized() const override { return request.has_value(); }
  std::optional<QuvixAuthRequest> request = Player();
};

// The sign-in popup: the player's answer and whether it still shows are set by the test.
class FakeAuthUi final : public IYandexAuthUiGateway {
 public:
  bool IsPopupVisible() const override { return visible; }
  void RequestShowAuthorizationPopup() override {}
  // Counted apart from the answer, so a test can tell an offer that was declined from one that was
  // never made.
  engine::Task<bool> ShowPopupAsync() override {
    ++shown;
    co_return accept;
  }
  // Answers without waiting out the limit and keeps the value, so a test can check how long the
  // flow was ready to wait.
  engine::Task<bool> TryEnsureViewReadyAsync(double timeLimitSeconds) override {
    lastLimit = timeLimitSeconds;
    co_return viewReady;
  }
  bool visible = false;
  bool accept = false;
  bool viewReady = true;
  int shown = 0;
  double lastLimit = 0;
};

// Joins the real resolver to a local server and puts fakes around it. ServerSession and
// ServerEndpoints are static, so they are reset on both sides of a test; otherwise a session or
// host would carry over into the next one.
class QuvixSignInTest : public ::testing::Test {
 protected:
  QuvixSignInTest() {
    ServerSession::Testing::Reset();
    // The server is started before BaseUrl is read, because the host must point at the running
    // server.
    server.Start();
    ServerEndpoints::SetHost(server.BaseUrl());
  }
  ~QuvixSignInTest() override {
    server.Stop();
    ServerEndpoints::SetHost("");
    ServerSession::Testing::Reset();
  }

  // Builds a new flow on each call while the resolver, popup and flags stay shared. That is how a
  // test plays a second start: what the flow itself remembered is gone, while what the flags hold
  // is kept.
  std::shared_ptr<QuvixAuthFlowService> Flow(std::shared_ptr<IQuvixSdkAuthService> withSdk,
                                             std::shared_ptr<IQuvixAuthRequestSource> withSource) {
    return std::make_shared<QuvixAuthFlowService>(std::move(withSdk), resolver, std::move(withSource), ui, flags);
  }
  std::shared_ptr<QuvixAuthFlowService> Flow() { return Flow(sdk, source); }

  // Pumps the harness in real time until the task completes, since the resolver's answers come
  // over HTTP from the local server. The task is taken by non-const reference, so callers must
  // keep it in a named variable.
  template <class T>
  T Run(engine::Task<T>& task) {
    EXPECT_TRUE(h.PumpRealTime([&] { return task.IsCompleted(); }, 40.0));
    return task.Result();
  }
  std::size_t Hits() const { return server.Hits("POST", kPath); }
  // Looks for the connect token in every captured line. It proves something only after a resolve
  // whose answer carried kSecret.
  void ExpectNoSecretLogged() const {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }

  // Declared first, so the harness is built before the log, the server and the fakes and destroyed
  // after them.
  testing_support::Harness h;
  engine::LogCapture log;
  testing_support::FakeJsonServer server;
  std::shared_ptr<QuvixServerAuthService> resolver =
      std::make_shared<QuvixServerAuthService>(std::make_shared<sdk::http::LocalHttpClient>());
  std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
  std::shared_ptr<FakeRequestSource> source = std::make_shared<FakeRequestSource>();
  std::shared_ptr<FakeAuthUi> ui = std::make_shared<FakeAuthUi>();
  std::shared_ptr<GeneralFlagsStub> flags = std::make_shared<GeneralFlagsStub>();
};

// Each bad answer must give a status and a detail while leaving the session unset and raising no
// change. The bad rows run before the good answer because a session set earlier would make their
// IsAuthorized checks fail.
TEST_F(QuvixSignInTest, TheResolveSetsTheSessionOnlyFromAUsableAnswer) {
  struct Case {
    const char* what;
    ServerAnswer answer;
    EQuvixAuthResult status;
    std::string detailPart;
  };
  // The two HTTP errors end differently: the 400 whose body speaks of a malformed token counts as
  // an invalid response, while the 503 counts as a server error. A body that is not JSON is a
  // server error too, even with status 200.
  const Case cases[] = {
      {"no uuid", ServerAnswer::Json(200, R"({"userId":"qv-7"})"), EQuvixAuthResult::ServerInvalidResponse,
       "Malformed auth response: "},
      {"an error whose text says malformed in lower case", ServerAnswer::Text(400, "malformed game token"),
       EQuvixAuthResult::ServerInvalidResponse, "HTTP 400"},
      {"another error", ServerAnswer::Text(503, "try later"), EQuvixAuthResult::ServerError, "HTTP 503"},
      {"not JSON", ServerAnswer::Text(200, "<html>maintenance</html>"), EQuvixAuthResult::ServerError, ""},
      {"no connect token", ServerAnswer::Json(200, Answer("", "https://m1.example")),
       EQuvixAuthResult::ServerInvalidResponse, "Auth response is missing connectToken."},
      {"no meta url", ServerAnswer::Json(200, Answer(kSecret, "")), EQuvixAuthResult::ServerInvalidResponse,
       "Auth response is missing meta url."},
  };
  for (const auto& c : cases) {
    // Drops the route of the row before, so that this row's answer is the one served.
    server.ClearRoutes();
    server.On("POST", kPath, c.answer);
    int changes = 0;
    ServerSession::Changed.Subscribe([&changes] { ++changes; });
    engine::Task<QuvixAuthFlowResult> resolving = resolver->ResolveAsync(Player(), {});
    const QuvixAuthFlowResult result = Run(resolving);
    EXPECT_EQ(result.Status, c.status) << c.what;
    // Ends the test if there is no detail, since the next check dereferences it.
    ASSERT_TRUE(result.ErrorDetail) << c.what;
    EXPECT_NE(result.ErrorDetail->find(c.detailPart), std::string::npos) << c.what << ": " << *result.ErrorDetail;
    EXPECT_FALSE(ServerSession::IsAuthorized()) << c.what;
    EXPECT_EQ(changes, 0) << c.what << ": the session is untouched";
    // Removes this pass's listener before the counter it refers to goes out of scope.
    ServerSession::Changed.Clear();
  }

  server.ClearRoutes();
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  engine::Task<QuvixAuthFlowResult> resolving = resolver->ResolveAsync(Player(), {});
  EXPECT_EQ(Run(resolving), QuvixAuthFlowResult::Ok());
  EXPECT_TRUE(ServerSession::IsAuthorized());
  EXPECT_EQ(ServerSession::Uuid(), "uu-1");
  EXPECT_EQ(ServerSession::ConnectToken(), kSecret);
  EXPECT_TRUE(resolver->IsServerAuthorized());
  // The line names the ids, the server and the token's lifetime but not the token; the check after
  // it makes sure no other line shows it either.
  EXPECT_TRUE(log.Contains(
      "[QuvixServerAuthService]: uuid=uu-1 userId=qv-7 meta=m1 url=https://m1.example expiresIn=600s"));
  ExpectNoSecretLogged();

  QuvixAuthRequest noUid = Player();
  noUid.GameUid = "";
  // Taken just before the call, so the comparison concerns this request alone, whatever the
  // earlier rows sent.
  const auto hits = Hits();
  engine::Task<QuvixAuthFlowResult> refused = resolver->ResolveAsync(noUid, {});
  EXPECT_EQ(Run(refused), QuvixAuthFlowResult::Fail(EQuvixAuthResult::InvalidData, "Invalid Quvix auth request."));
  EXPECT_EQ(Hits(), hits) << "an invalid request never reaches the server";
}

// With the dummy SDK the boot phase waits out its limit and carries on as a guest. The calls after
// it must then end at once, without a popup or a request.
TEST_F(QuvixSignInTest, WithoutThePlatformEveryPathEndsNotReadyAndAsksNoServer) {
  const auto flow = Flow(std::make_shared<DummyQuvixSdkAuthService>(), std::make_shared<DummyQuvixAuthRequestSource>());
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  engine::Task<QuvixAuthFlowResult> boot = flow->EnsureAuthorizedAtBootAsync({});
  EXPECT_TRUE(h.RunUntil([&] { return boot.IsCompleted(); }, 2000));
  const double waited = engine::Time::realtimeSinceStartupAsDouble() - start;
  // The boot phase gives the SDK ten seconds to become ready; the extra half second leaves room
  // for the step on which the wait is found to be over.
  EXPECT_GE(waited, 10.0);
  EXPECT_LT(waited, 10.5);
  EXPECT_EQ(boot.Result(), QuvixAuthFlowResult::Fail(EQuvixAuthResult::SdkNotReady, "Quvix SDK is not ready."));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[QuvixAuthFlowService]: boot auth — SDK not ready, continuing as guest."));

  engine::Task<QuvixAuthFlowResult> choice = flow->CompleteBootAuthAsync({});
  engine::Task<QuvixAuthFlowResult> explicitSignIn = flow->AuthorizeAsync({});
  engine::Task<bool> restore = flow->TryRestoreServerSessionAsync({});
  ASSERT_TRUE(choice.IsCompleted() && explicitSignIn.IsCompleted() && restore.IsCompleted()) << "all at once";
  // Giving up on the SDK left no choice pending, so the second phase has nothing to offer and ends
  // as Ok. The explicit sign-in, in contrast, reports the missing SDK.
  EXPECT_EQ(choice.Result(), QuvixAuthFlowResult::Ok());
  EXPECT_EQ(explicitSignIn.Result(), QuvixAuthFlowResult::Fail(EQuvixAuthResult::SdkNotReady));
  EXPECT_FALSE(restore.Result());
  EXPECT_EQ(ui->shown, 0);
  EXPECT_EQ(Hits(), 0u);
}

// The restore sets the session first; the boot phase then finds it alive, so it neither posts
// again nor tries a silent sign-in.
TEST_F(QuvixSignInTest, AKnownPlayerWithALiveSessionIsRestoredSilently) {
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  sdk->authorized = true;
  const auto flow = Flow();
  engine::Task<bool> restored = flow->TryRestoreServerSessionAsync({});
  EXPECT_TRUE(Run(restored)) << "the restorer resolves the SDK's player";
  EXPECT_EQ(Hits(), 1u);

  engine::Task<QuvixAuthFlowResult> boot = flow->EnsureAuthorizedAtBootAsync({});
  EXPECT_EQ(Run(boot), QuvixAuthFlowResult::Ok());
  EXPECT_EQ(Hits(), 1u) << "a live session needs no request";
  EXPECT_EQ(sdk->silentCalls, 0);
  // One start of the SDK in all, counted across the restore and the boot phase.
  EXPECT_EQ(sdk->initializeCalls, 1);
  EXPECT_TRUE(log.Contains("[QuvixAuthFlowService]: boot auth — session restored silently."));
}

// The refusal lives in the flags, not in the flow. The first flow leaves quvixDeclined set, and a
// second flow built on the same flags returns CancelledByUser without asking the SDK.
TEST_F(QuvixSignInTest, ADeclinedOfferIsKeptAndNotMadeAgainAtTheNextStart) {
  // Only one result is scripted, so a second silent attempt would answer Success and break the
  // checks on the next start.
  sdk->silentResults = {EQuvixAuthResult::CancelledByUser};
  auto flow = Flow();
  engine::Task<QuvixAuthFlowResult> boot = flow->EnsureAuthorizedAtBootAsync({});
  EXPECT_EQ(Run(boot), QuvixAuthFlowResult::Fail(EQuvixAuthResult::CancelledByUser));
  ui->accept = false;
  // Cancelling the platform dialog is not yet the final refusal: it leaves a choice pending, and
  // this phase makes the game's own offer.
  engine::Task<QuvixAuthFlowResult> choice = flow->CompleteBootAuthAsync({});
  EXPECT_EQ(Run(choice), QuvixAuthFlowResult::Fail(EQuvixAuthResult::CancelledByUser));
  // The second phase allows 15 seconds for the popup view to become ready.
  EXPECT_EQ(ui->lastLimit, 15.0);
  EXPECT_TRUE(flags->quvixDeclined);
  EXPECT_TRUE(log.Contains("[QuvixAuthFlowService]: boot auth — user consciously declined."));

  flow = Flow();  // the next start
  engine::Task<QuvixAuthFlowResult> next = flow->EnsureAuthorizedAtBootAsync({});
  EXPECT_EQ(Run(next), QuvixAuthFlowResult::Fail(EQuvixAuthResult::CancelledByUser));
  EXPECT_EQ(sdk->silentCalls, 1) << "no platform dialog once declined";
  engine::Task<QuvixAuthFlowResult> nothingPending = flow->CompleteBootAuthAsync({});
  EXPECT_EQ(Run(nothingPending), QuvixAuthFlowResult::Ok());
  // Still the one showing from the first start: with no choice pending, the second phase ends as
  // Ok without opening the popup.
  EXPECT_EQ(ui->shown, 1);
  EXPECT_EQ(Hits(), 0u);
}

// A failed silent attempt leaves one pending choice. The second phase uses it up even when the
// popup cannot be shown, so asking once more ends as Ok, and none of this is stored as a refusal.
TEST_F(QuvixSignInTest, TheSecondPhaseGivesUpOnABusyOrMissingPopupAndAcceptsAfterADialogFailure) {
  struct Case {
    const char* what;
    bool visible;
    bool viewReady;
    QuvixAuthFlowResult expected;
  };
  // The busy row has its view ready, so the popup already showing is the only thing that can stop
  // it.
  const Case cases[] = {
      {"popup busy", true, true, QuvixAuthFlowResult::Fail(EQuvixAuthResult::UiUnavailable, "Auth popup is busy.")},
      {"no view", false, false,
       QuvixAuthFlowResult::Fail(EQuvixAuthResult::UiUnavailable, "Auth popup view is unavailable.")},
  };
  for (const auto& c : cases) {
    sdk->silentResults = {EQuvixAuthResult::RejectedByUser};
    ui->visible = c.visible;
    ui->viewReady = c.viewReady;
    const auto flow = Flow();
    engine::Task<QuvixAuthFlowResult> boot = flow->EnsureAuthorizedAtBootAsync({});
    EXPECT_EQ(Run(boot), QuvixAuthFlowResult::Fail(EQuvixAuthResult::RejectedByUser)) << c.what;
    engine::Task<QuvixAuthFlowResult> choice = flow->CompleteBootAuthAsync({});
    EXPECT_EQ(Run(choice), c.expected) << c.what;
    engine::Task<QuvixAuthFlowResult> again = flow->CompleteBootAuthAsync({});
    EXPECT_EQ(Run(again), QuvixAuthFlowResult::Ok()) << c.what << ": the pending choice is gone";
  }
  EXPECT_EQ(ui->shown, 0);
  EXPECT_FALSE(flags->quvixDeclined);

  // The platform dialog fails, the player accepts the game's offer, the retry signs in.
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  // The boot phase takes the first result, and the retry after the accepted popup takes the
  // second.
  sdk->silentResults = {EQuvixAuthResult::RejectedByUser, EQuvixAuthResult::Success};
  ui->visible = false;
  ui->viewReady = true;
  ui->accept = true;
  const auto flow = Flow();
  engine::Task<QuvixAuthFlowResult> boot = flow->EnsureAuthorizedAtBootAsync({});
  EXPECT_EQ(Run(boot), QuvixAuthFlowResult::Fail(EQuvixAuthResult::RejectedByUser));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[QuvixAuthFlowService]: boot auth — platform dialog result: RejectedByUser."));
  engine::Task<QuvixAuthFlowResult> choice = flow->CompleteBootAuthAsync({});
  EXPECT_EQ(Run(choice), QuvixAuthFlowResult::Ok());
  EXPECT_TRUE(ServerSession::IsAuthorized());
  // The rejected first attempt never got as far as the server, so the single request belongs to
  // the retry.
  EXPECT_EQ(Hits(), 1u);
  EXPECT_TRUE(log.Contains("[QuvixAuthFlowService]: boot auth — resolve after retry: Success."));
  ExpectNoSecretLogged();
}

// Calls that arrive during a sign-in wait for it and get its result: three callers, one SDK call
// and one server request. The guard must not outlast the run, or a later call could not start its
// own.
TEST_F(QuvixSignInTest, AnExplicitSignInAndABootPhaseAskedForMeanwhileShareTheRunningOne) {
  server.On("POST", kPath, ServerAnswer::Json(200, Answer(kSecret, "https://m1.example")));
  // Held before the first call, so that sign-in is still running when the other two arrive.
  sdk->holdAuthorize = true;
  const auto flow = Flow();
  engine::Task<QuvixAuthFlowResult> first = flow->AuthorizeAsync({});
  engine::Task<QuvixAuthFlowResult> second = flow->AuthorizeAsync({});
  engine::Task<QuvixAuthFlowResult> boot = flow->EnsureAuthorizedAtBootAsync({});
  // Gives the later calls a few frames in which they could finish by themselves, which they must
  // not do while the first is held.
  h.RunFrames(3);
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_FALSE(boot.IsCompleted());
  sdk->holdAuthorize = false;
  EXPECT_EQ(Run(first), QuvixAuthFlowResult::Ok());
  EXPECT_EQ(Run(second), QuvixAuthFlowResult::Ok());
  EXPECT_EQ(Run(boot), QuvixAuthFlowResult::Ok());
  EXPECT_EQ(sdk->authorizeCalls, 1);
  EXPECT_EQ(sdk->initializeCalls, 0) << "the boot phase did not run beside the sign-in";
  EXPECT_EQ(Hits(), 1u);

  // Once it ended, a new call runs on its own.
  sdk->authorizeResult = EQuvixAuthResult::RejectedByUser;
  // The rejection cannot be left over from the shared run, which ended as Ok.
  engine::Task<QuvixAuthFlowResult> later = flow->AuthorizeAsync({});
  EXPECT_EQ(Run(later), QuvixAuthFlowResult::Fail(EQuvixAuthResult::RejectedByUser));
  EXPECT_EQ(sdk->authorizeCalls, 2);
}

// Binds the outside parts as instances and lets the installer supply the flow, the restorer and
// the startup objects.
TEST_F(QuvixSignInTest, TheInstallerStartsTheSdkOnceAndOffersTheFlowAsARestorer) {
  engine::di::Container container;
  // The casts hand FromInstance a pointer to the interface being bound rather than to the concrete
  // fake.
  container.Bind<IQuvixSdkAuthService>().FromInstance(std::static_pointer_cast<IQuvixSdkAuthService>(sdk));
  container.Bind<IQuvixAuthRequestSource>().FromInstance(std::static_pointer_cast<IQuvixAuthRequestSource>(source));
  container.Bind<IYandexAuthUiGateway>().FromInstance(std::static_pointer_cast<IYandexAuthUiGateway>(ui));
  container.Bind<IGeneralFlagsStorage>().FromInstance(std::static_pointer_cast<IGeneralFlagsStorage>(flags));
  container.Bind<sdk::http::IHttpClient>().FromInstance(
      std::static_pointer_cast<sdk::http::IHttpClient>(std::make_shared<sdk::http::LocalHttpClient>()));
  container.Install<QuvixAuthInstaller>();
  const auto flow = container.Resolve<IQuvixAuthFlowService>();
  const auto restorers = container.ResolveAll<IServerSessionRestorer>();
  ASSERT_EQ(restorers.size(), 1u);
  // The restorer has another static type, so a cross-cast is needed to compare the two. Both
  // bindings must give one object, because a second flow would keep its own running sign-in and
  // pending choice.
  EXPECT_EQ(dynamic_cast<IQuvixAuthFlowService*>(restorers[0].get()), flow.get());
  // Nothing here calls the SDK directly, so the count below shows that the installed startup
  // objects start it, and only once.
  for (const auto& initializable : container.ResolveAll<IInitializable>()) initializable->Initialize();
  EXPECT_EQ(sdk->initializeCalls, 1);
  int changes = 0;
  // Subscribed on the flow but raised on the SDK, so the count shows that the flow passes the
  // signal on.
  flow->AuthStateChanged().Subscribe([&changes] { ++changes; });
  sdk->changed.Raise();
  EXPECT_EQ(changes, 1);
  container.Dispose();
}

}  // namespace quvix_sign_in_tests
