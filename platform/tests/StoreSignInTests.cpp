/*
 * Checks the sign-in controllers and the two services that StoreAuthenticationController combines:
 * a token provider that obtains a platform credential and an identity service that exchanges it
 * for a cloud user. The controllers offer the same calls, namely SignIn, the two ids, OnSignedIn
 * and SignInUnavailable, but differ in which outcomes raise the event. The central distinction is
 * between a failure that switches sign-in off for the run and one that the next call tries again.
 * The fakes answer at once, except in the test of overlapping calls, which holds the credential
 * back and so needs the harness to run frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/LogCapture.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/ICloudStateController.h"
#include "platform/signin/EditorAuthController.h"
#include "platform/signin/FirebaseIdentitySignInService.h"
#include "platform/signin/GooglePlayGamesAuthController.h"
#include "platform/signin/GooglePlayTokenProvider.h"
#include "platform/signin/StoreAuthenticationController.h"
#include "platform/signin/WebGLAuthController.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/cloud/Identity.h"
#include "sdk/store/GameServicesSignIn.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace store_sign_in_tests {

using sdk::Scripted;
using sdk::cloud::DependencyStatus;

// The defaults reappear in the checks: "code" is the token the identity must receive, and
// "store-1" the id the controller must report.
std::shared_ptr<const PlatformAuthCredential> Credential(PlatformTokenKind kind, std::string token = "code",
                                                         std::string storeId = "store-1") {
  return std::make_shared<const PlatformAuthCredential>(PlatformAuthCredential{kind, std::move(token), std::move(storeId)});
}

// A token provider and an identity that answer when the test says so, counting their calls.
class ScriptedProvider final : public IPlatformTokenProvider {
 public:
  // The controller puts this name into its log lines, so the expected messages depend on it.
  std::string PlatformName() const override { return "GooglePlay"; }
  engine::Task<std::shared_ptr<const PlatformAuthCredential>> AcquireAsync(const engine::CancellationToken&) override {
    ++calls;
    // A completion source can be answered only once, so each call gets a fresh one. A test
    // therefore has to complete pending after SignIn, because a result set earlier would be thrown
    // away here.
    pending = {};
    if (answer) return engine::Task<std::shared_ptr<const PlatformAuthCredential>>::FromResult(answer);
    return pending.Task();
  }
  // Null means that the answer is held back until the test completes pending. A provider that has
  // no credential to give answers with PlatformAuthCredential::None() instead.
  std::shared_ptr<const PlatformAuthCredential> answer = Credential(PlatformTokenKind::GooglePlay);
  engine::TaskCompletionSource<std::shared_ptr<const PlatformAuthCredential>> pending;
  int calls = 0;
};

// Answers at once with a user or with a failed task. The credential is dereferenced unchecked, so
// the controller must never pass null.
class ScriptedIdentity final : public IIdentitySignInService {
 public:
  engine::Task<std::shared_ptr<const AuthIdentity>> SignInAsync(std::shared_ptr<const PlatformAuthCredential> credential,
                                                                 const engine::CancellationToken&) override {
    ++calls;
    // Recorded before the failure branch, so the token is known even when the sign-in fails.
    lastToken = credential->Token;
    if (fail) return engine::Task<std::shared_ptr<const AuthIdentity>>::FromException(std::runtime_error("identity down"));
    return engine::Task<std::shared_ptr<const AuthIdentity>>::FromResult(answer);
  }
  std::shared_ptr<const AuthIdentity> answer = std::make_shared<const AuthIdentity>(AuthIdentity{"uid-1", true});
  bool fail = false;
  int calls = 0;
  std::string lastToken;
};

// A controller over scripted parts with a count of its events. The subscription is made before any
// sign-in, so no event is missed, and it captures this, so a Store has to stay where it was
// created.
struct Store {
  Store() {
    controller.OnSignedIn.Subscribe([this] { ++events; });
  }
  std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
  std::shared_ptr<ScriptedIdentity> identity = std::make_shared<ScriptedIdentity>();
  // Built from the two members above; they must stay declared before it, since members are
  // initialized in declaration order.
  StoreAuthenticationController controller{provider, identity};
  int events = 0;
};

TEST(StoreAuthenticationControllerTest, ASignInTakesTheIdsOnceAndLaterCallsReturnAtOnce) {
  Store s;
  engine::LogCapture log;
  auto first = s.controller.SignIn();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(s.controller.IsSignedIn());
  EXPECT_EQ(s.controller.UserID(), "uid-1");
  EXPECT_EQ(s.controller.StoreUserID(), "store-1");
  EXPECT_EQ(s.identity->lastToken, "code");
  EXPECT_TRUE(log.Contains("[StoreAuthenticationController]: sign-in via GooglePlay -> isSignedIn=True, uid=uid-1"))
      << log.Dump();
  auto again = s.controller.SignIn();
  EXPECT_TRUE(again.IsCompleted());
  // The second call neither asks the provider nor raises the event again, so listeners hear of a
  // successful sign-in once.
  EXPECT_EQ(s.provider->calls, 1);
  EXPECT_EQ(s.events, 1);
}

TEST(StoreAuthenticationControllerTest, NoCredentialMakesSignInUnavailableForTheRun) {
  Store s;
  // None is a finished answer, so the controller can decide at once and for good: the second
  // SignIn below must not reach the provider.
  s.provider->answer = PlatformAuthCredential::None();
  engine::LogCapture log;
  (void)s.controller.SignIn();
  (void)s.controller.SignIn();
  EXPECT_TRUE(s.controller.SignInUnavailable());
  EXPECT_FALSE(s.controller.IsSignedIn());
  EXPECT_TRUE(s.controller.UserID().empty());
  EXPECT_TRUE(s.controller.StoreUserID().empty());
  EXPECT_EQ(s.provider->calls, 1);
  EXPECT_EQ(s.identity->calls, 0);
  // Listeners are told even though nobody was signed in, so a handler has to read IsSignedIn and
  // not take the event for success.
  EXPECT_EQ(s.events, 1);
  EXPECT_TRUE(log.Contains("[StoreAuthenticationController]: GooglePlay returned no credential, staying signed out"));
}

TEST(StoreAuthenticationControllerTest, OverlappingCallsRunOneAttemptAndRaiseOneEvent) {
  testing_support::Harness h;
  h.Boot();
  Store s;
  // Holds the credential back, so the second call arrives while the first is still waiting.
  s.provider->answer = nullptr;
  auto first = s.controller.SignIn();
  auto second = s.controller.SignIn();
  // Neither task may finish while the credential is outstanding; the second has to wait for the
  // shared attempt and not return early.
  h.RunFrames(2);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
  // One answer must release both callers, with one provider call, one identity call and one event
  // between them.
  s.provider->pending.TrySetResult(Credential(PlatformTokenKind::GooglePlay));
  h.RunFrames(2);
  EXPECT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(s.provider->calls, 1);
  EXPECT_EQ(s.identity->calls, 1);
  EXPECT_EQ(s.events, 1);
  EXPECT_TRUE(s.controller.IsSignedIn());
}

// A refused identity and a throwing one leave the player signed out but able to try again; the throwing
// one is logged, keeps the store id it got and still tells the listeners.
TEST(StoreAuthenticationControllerTest, AFailedIdentityIsTriedAgainByTheNextCall) {
  for (const bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "throws" : "refuses");
    Store s;
    if (throws)
      s.identity->fail = true;
    else
      s.identity->answer = AuthIdentity::NotSignedIn();
    engine::LogCapture log;
    auto attempt = s.controller.SignIn();
    ASSERT_TRUE(attempt.IsCompleted());
    // The controller catches the identity's exception, so a caller awaiting SignIn sees a normal
    // completion and has to check IsSignedIn.
    EXPECT_FALSE(attempt.IsFailed());
    EXPECT_FALSE(s.controller.IsSignedIn());
    EXPECT_FALSE(s.controller.SignInUnavailable());
    // The store id comes from the credential, which was already obtained, so it stays although no
    // cloud user followed.
    EXPECT_EQ(s.controller.StoreUserID(), "store-1");
    EXPECT_EQ(s.events, 1);
    // Only the exception is logged as an error; a refusal must not produce this line.
    EXPECT_EQ(log.Contains(engine::LogType::Error, "[StoreAuthenticationController]: SignIn exception: identity down"),
              throws);
    s.identity->fail = false;
    // A new uid shows that the controller takes the answer of the retry and keeps nothing from the
    // first attempt.
    s.identity->answer = std::make_shared<const AuthIdentity>(AuthIdentity{"uid-2", true});
    (void)s.controller.SignIn();
    // The retry starts over at the provider and fetches a new credential instead of reusing the
    // first one.
    EXPECT_EQ(s.provider->calls, 2);
    EXPECT_TRUE(s.controller.IsSignedIn());
    EXPECT_EQ(s.controller.UserID(), "uid-2");
    EXPECT_EQ(s.events, 2);
  }
}

// The shipped pieces together: a RuStore build asks neither the game services nor the identity.
TEST(StoreAuthenticationControllerTest, ARuStoreBuildStaysSignedOutWithoutAskingTheStore) {
  auto profile = std::make_shared<BuildProfileBakedConfigSO>();
  profile->_store = EStore::RuStore;
  auto services = std::make_shared<sdk::store::FakeGameServicesSignIn>();
  auto identity = std::make_shared<ScriptedIdentity>();
  // The real token provider reads the store from the profile and answers with no credential, which
  // the controller turns into an unavailable sign-in.
  StoreAuthenticationController controller(std::make_shared<GooglePlayTokenProvider>(profile, services), identity);
  engine::LogCapture log;
  (void)controller.SignIn();
  EXPECT_TRUE(controller.SignInUnavailable());
  EXPECT_EQ(services->authenticateCalls, 0);
  EXPECT_EQ(identity->calls, 0);
  // The name in the message is the provider's, so it reads GooglePlay in a RuStore build too.
  EXPECT_TRUE(log.Contains("[StoreAuthenticationController]: GooglePlay returned no credential, staying signed out"));
}

struct Identity {
  std::shared_ptr<sdk::cloud::FakeCloudApp> app = std::make_shared<sdk::cloud::FakeCloudApp>();
  std::shared_ptr<sdk::cloud::FakeAuth> auth = std::make_shared<sdk::cloud::FakeAuth>();
  FirebaseIdentitySignInService service{app, auth};
  // Signs in and returns the result directly, which works only while the fakes finish at once; a
  // pending task is reported by the check before Result is read.
  std::shared_ptr<const AuthIdentity> SignIn(std::shared_ptr<const PlatformAuthCredential> credential) {
    auto signingIn = service.SignInAsync(std::move(credential), engine::CancellationToken::None);
    EXPECT_TRUE(signingIn.IsCompleted());
    return signingIn.Result();
  }
};

TEST(FirebaseIdentitySignInServiceTest, SignsInByCredentialKindAndAnswersNotSignedInOnEveryFailure) {
  // An empty uid means that no sign-in is expected, and an empty logged text skips the log check.
  // The rows also fix the order of the steps. The SDK check comes first, since "sdk not ready"
  // fails despite a cached user. The cached session comes before the credential kind, since
  // QuvixGameToken succeeds with one and is unsupported without.
  const struct {
    const char* name;
    PlatformTokenKind kind;
    DependencyStatus sdk;
    bool cachedUser;
    bool signInFails;
    const char* uid;
    const char* logged;
  } cases[] = {
      {"google play", PlatformTokenKind::GooglePlay, DependencyStatus::Available, false, false, "fake-uid", ""},
      {"anonymous", PlatformTokenKind::Anonymous, DependencyStatus::Available, false, false, "fake-uid", ""},
      {"cached user, any kind", PlatformTokenKind::QuvixGameToken, DependencyStatus::Available, true, false, "kept-uid",
       "[FirebaseIdentitySignInService] Reusing cached Firebase session. uid=kept-uid"},
      {"sdk not ready", PlatformTokenKind::GooglePlay, DependencyStatus::UnavailableMissing, true, false, "",
       "[FirebaseIdentitySignInService] Firebase not ready, cannot sign in."},
      {"none", PlatformTokenKind::None, DependencyStatus::Available, false, false, "",
       "[FirebaseIdentitySignInService] Unsupported credential kind: None"},
      {"publisher token", PlatformTokenKind::QuvixGameToken, DependencyStatus::Available, false, false, "",
       "[FirebaseIdentitySignInService] Unsupported credential kind: QuvixGameToken"},
      // This platform has no game-center credential: the error is caught.
      {"app store", PlatformTokenKind::AppStore, DependencyStatus::Available, false, false, "",
       "[FirebaseIdentitySignInService] Sign-in failed for AppStore: not supported"},
      {"sign-in error", PlatformTokenKind::GooglePlay, DependencyStatus::Available, false, true, "",
       "[FirebaseIdentitySignInService] Sign-in failed for GooglePlay: token rejected"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own service and fakes, otherwise the session made by the first row would
    // be reused by the following ones.
    Identity i;
    i.app->ScriptCheck(Scripted<DependencyStatus>::Now(c.sdk));
    if (c.cachedUser) i.auth->SetCurrentUser(sdk::cloud::User{"kept-uid", "", 0, false});
    // The rejected token arrives as an exception inside the service, which has to log it and
    // answer with an identity that is not signed in.
    if (c.signInFails)
      i.auth->ScriptSignIn(Scripted<sdk::cloud::SignInResult>::Fault(
          sdk::cloud::AuthException(sdk::cloud::AuthError::InvalidCredential, "token rejected")));
    engine::LogCapture log;
    const auto identity = i.SignIn(Credential(c.kind));
    EXPECT_EQ(identity->UserId, c.uid);
    EXPECT_EQ(identity->IsSignedIn, std::string(c.uid) != "");
    if (*c.logged) {
      EXPECT_TRUE(log.ContainsPart(c.logged)) << log.Dump();
    }
  }
}

TEST(FirebaseIdentitySignInServiceTest, AThrowingDependencyCheckFailsTheCall) {
  Identity i;
  i.app->ScriptCheck(Scripted<DependencyStatus>::Fault(std::runtime_error("check broke")));
  auto signingIn = i.service.SignInAsync(Credential(PlatformTokenKind::GooglePlay), engine::CancellationToken::None);
  ASSERT_TRUE(signingIn.IsCompleted());
  // Unlike a failed sign-in, a failed dependency check is not turned into a signed-out identity:
  // the exception reaches the caller through the task. StoreAuthenticationController handles such
  // a failed task by logging it and staying open for another try.
  EXPECT_TRUE(signingIn.IsFailed());
}

// Stands in for the cloud readiness check; the counter shows whether the controller asked at all.
class ReadyState final : public ICloudStateController {
 public:
  engine::Task<bool> EnsureDependenciesAsync() override {
    ++checks;
    return engine::Task<bool>::FromResult(ready);
  }
  bool ready = true;
  int checks = 0;
};

struct GamesAuth {
  // The store is written to the profile before the controller is created, so the controller sees
  // the right one even if it reads the profile while being constructed.
  explicit GamesAuth(EStore store = EStore::GooglePlay) {
    profile->_store = store;
    controller = std::make_shared<GooglePlayGamesAuthController>(state, profile, services, auth);
    controller->OnSignedIn.Subscribe([this] { ++events; });
  }
  std::shared_ptr<ReadyState> state = std::make_shared<ReadyState>();
  std::shared_ptr<BuildProfileBakedConfigSO> profile = std::make_shared<BuildProfileBakedConfigSO>();
  std::shared_ptr<sdk::store::FakeGameServicesSignIn> services = std::make_shared<sdk::store::FakeGameServicesSignIn>();
  std::shared_ptr<sdk::cloud::FakeAuth> auth = std::make_shared<sdk::cloud::FakeAuth>();
  std::shared_ptr<GooglePlayGamesAuthController> controller;
  int events = 0;
};

TEST(GooglePlayGamesAuthControllerTest, SignsInThroughTheGameServicesOrAKeptCloudSession) {
  GamesAuth fresh;
  (void)fresh.controller->SignIn();
  EXPECT_TRUE(fresh.controller->IsSignedIn());
  EXPECT_EQ(fresh.controller->UserID(), "fake-uid");
  // The store id is the player id from the game services, while the user id above comes from the
  // cloud sign-in.
  EXPECT_EQ(fresh.controller->StoreUserID(), "fake-player");
  EXPECT_EQ(fresh.events, 1);

  GamesAuth kept;
  // An existing cloud session is enough by itself: the game services are not asked, which is why
  // the store id stays empty below.
  kept.auth->SetCurrentUser(sdk::cloud::User{"kept-uid", "", 0, false});
  (void)kept.controller->SignIn();
  EXPECT_TRUE(kept.controller->IsSignedIn());
  EXPECT_EQ(kept.controller->UserID(), "kept-uid");
  EXPECT_TRUE(kept.controller->StoreUserID().empty());
  EXPECT_EQ(kept.services->authenticateCalls, 0);
  EXPECT_EQ(kept.events, 1);
}

// Which failures switch sign-in off for the run and which are tried again; only RuStore tells listeners.
TEST(GooglePlayGamesAuthControllerTest, FailuresLatchOrRetryAsTheirKindSays) {
  // The columns unavailable and events hold the outcome of the first SignIn. Three of the failures
  // are final for the run; only the empty code, which follows a successful status, leaves the way
  // open for another try.
  const struct {
    const char* name;
    EStore store;
    bool sdkReady;
    sdk::store::SignInStatus status;
    const char* code;
    bool unavailable;
    int events;
  } cases[] = {
      {"rustore", EStore::RuStore, true, sdk::store::SignInStatus::Success, "code", true, 1},
      {"sdk not ready", EStore::GooglePlay, false, sdk::store::SignInStatus::Success, "code", true, 0},
      {"cancelled", EStore::GooglePlay, true, sdk::store::SignInStatus::Canceled, "code", true, 0},
      {"empty code", EStore::GooglePlay, true, sdk::store::SignInStatus::Success, "", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GamesAuth g(c.store);
    g.state->ready = c.sdkReady;
    g.services->status = c.status;
    g.services->code = c.code;
    engine::LogCapture log;
    (void)g.controller->SignIn();
    EXPECT_FALSE(g.controller->IsSignedIn());
    EXPECT_EQ(g.controller->SignInUnavailable(), c.unavailable);
    EXPECT_EQ(g.events, c.events);
    // How many requests the first call made depends on how far the case got, so the count is noted
    // here and only the change is checked.
    const int authentications = g.services->authenticateCalls;
    (void)g.controller->SignIn();
    // A latched controller asks nothing again; an empty code asks the game services again.
    EXPECT_EQ(g.services->authenticateCalls, c.unavailable ? authentications : authentications + 1);
    // The store is checked before the cloud, so a RuStore build never starts the dependency check.
    if (c.store == EStore::RuStore) {
      EXPECT_EQ(g.state->checks, 0);
    }
  }
}

TEST(EditorAuthControllerTest, SignsInAnonymouslyAndRaisesOneEventPerAttempt) {
  auto app = std::make_shared<sdk::cloud::FakeCloudApp>();
  auto auth = std::make_shared<sdk::cloud::FakeAuth>();
  EditorAuthController controller(app, auth);
  int events = 0;
  controller.OnSignedIn.Subscribe([&] { ++events; });
  // The store id is a fixed text, available before any sign-in and unchanged by it.
  EXPECT_EQ(controller.StoreUserID(), "editor_market");

  // A failed check raises the event too but does not switch sign-in off; the same controller
  // succeeds below once the check passes.
  app->ScriptCheck(Scripted<DependencyStatus>::Now(DependencyStatus::UnavailableOther));
  (void)controller.SignIn();
  EXPECT_FALSE(controller.IsSignedIn());
  EXPECT_EQ(events, 1);

  app->ScriptCheck(Scripted<DependencyStatus>::Now(DependencyStatus::Available));
  (void)controller.SignIn();
  EXPECT_TRUE(controller.IsSignedIn());
  EXPECT_EQ(controller.UserID(), "fake-uid");
  EXPECT_EQ(events, 2);
  // The session is kept: the next attempt applies it without signing in again.
  (void)controller.SignIn();
  // Two successful attempts but one anonymous sign-in. The event is still raised for the second,
  // unlike in StoreAuthenticationController, so listeners here must cope with being told again.
  EXPECT_EQ(auth->recorder.Count("SignInAnonymouslyAsync"), 1u);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(controller.StoreUserID(), "editor_market");
  EXPECT_FALSE(controller.SignInUnavailable());
}

// This controller takes no services and its SignIn finishes at once without an event. Code that
// waits for OnSignedIn alone would wait forever, so it has to check SignInUnavailable or await the
// task.
TEST(WebGLAuthControllerTest, IsUnavailableFromTheStartAndNeverSignsIn) {
  WebGLAuthController controller;
  int events = 0;
  controller.OnSignedIn.Subscribe([&] { ++events; });
  EXPECT_TRUE(controller.SignInUnavailable());
  auto attempt = controller.SignIn();
  EXPECT_TRUE(attempt.IsCompleted());
  EXPECT_FALSE(controller.IsSignedIn());
  EXPECT_EQ(events, 0);
}

}  // namespace store_sign_in_tests
