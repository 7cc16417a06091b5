/*
 * Pins down how identity behaves across runs, instances and time, and how the app's dependency
 * check answers. LocalAuth keeps its session in an identity file in the current data folder, so
 * instances made on the same folder see one account and a new folder acts as another device.
 * Tokens age with the harness's wall clock, which tests jump instead of waiting. FakeAuth is
 * covered for tests that need expiry or a failed sign-in on demand, and LocalCloudApp for its
 * configured, failing and changed statuses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/Identity.h"
#include "sdk/tests/CloudTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace cloud_identity_tests {

using sdk::cloud::AuthError;
using sdk::cloud::AuthException;
using sdk::cloud::GameServicesCredential;
using sdk::cloud::LocalAuth;

class CloudIdentityTest : public sdk_cloud_tests::CloudTest {
 protected:
  // Gives a short latency, so sign-ins and token requests have to be awaited before their results
  // are read.
  static sdk::LocalKnobSettings Quick() { return {0.01, 0.05, 0, 0}; }
};

TEST_F(CloudIdentityTest, TheAnonymousUserIsStablePerDataFolder) {
  std::string uid;
  std::int64_t created = 0;
  {
    // The inner scope ends this instance before the next one is made, so whatever the second knows
    // must have come from the data folder.
    LocalAuth auth(Quick());
    EXPECT_FALSE(auth.CurrentUser());
    const auto user = Await(auth.SignInAnonymouslyAsync()).User;
    uid = user.UserId;
    created = user.CreationTimestampMs;
    EXPECT_EQ(uid.size(), 28u);
    EXPECT_TRUE(user.IsAnonymous);
  }
  // Next run on the same device: the session is still there, and signing in again keeps the account.
  LocalAuth again(Quick());
  ASSERT_TRUE(again.CurrentUser());
  EXPECT_EQ(again.CurrentUser()->UserId, uid);
  // With the clock a minute further on, an account created anew would carry a later timestamp, so
  // the equality below shows that the old one was kept.
  h.JumpWallClock(60);
  const auto user = Await(again.SignInAnonymouslyAsync()).User;
  EXPECT_EQ(user.UserId, uid);
  EXPECT_EQ(user.CreationTimestampMs, created);

  // Another device.
  engine::TestDataFolder other;
  LocalAuth fresh(Quick());
  EXPECT_FALSE(fresh.CurrentUser());
  EXPECT_NE(Await(fresh.SignInAnonymouslyAsync()).User.UserId, uid);
}

TEST_F(CloudIdentityTest, CredentialSignInMapsThePlayerToOneUidAndTakesACodeOnce) {
  // Two codes for one player, so that a second sign-in can be compared with the first without
  // using a code twice.
  const std::map<std::string, std::string> issued = {{"local-auth-1", "player-7"},
                                                     {"local-auth-2", "player-7"}};
  auto resolver = [&](std::string_view code) -> std::optional<std::string> {
    const auto it = issued.find(std::string(code));
    return it == issued.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
  // The resolver is called during later sign-ins and refers to `issued` by reference, so the map
  // must outlive the auth object. Declaring it earlier ensures that, as locals are destroyed in
  // reverse order.
  LocalAuth auth(Quick(), resolver);
  const auto first = Await(auth.SignInWithCredentialAsync({"local-auth-1"})).User;
  EXPECT_FALSE(first.IsAnonymous);
  // The uid depends on the player the code stands for and not on the code, so local-auth-2 leads
  // to the same account.
  EXPECT_EQ(first.UserId, LocalAuth::UidForPlayer("player-7"));
  EXPECT_EQ(Await(auth.SignInWithCredentialAsync({"local-auth-2"})).User.UserId, first.UserId);

  // Three refusals with one error: a code already spent above, though the resolver still knows it,
  // an empty code, and one that the resolver does not know.
  for (const std::string code : {"local-auth-1", "", "never-issued"}) {
    SCOPED_TRACE(code);
    const auto e = AwaitError<AuthException>(auth.SignInWithCredentialAsync({code}));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Code, AuthError::InvalidCredential);
  }
  auto gameCenter = auth.GameCenterCredentialAsync();
  // The task has failed by the time it is returned, with no frame run, and reading its result
  // rethrows the stored exception.
  ASSERT_TRUE(gameCenter.IsFailed());
  EXPECT_THROW(gameCenter.Result(), engine::NotSupported);
}

TEST_F(CloudIdentityTest, TokensLastAnHourOfDeviceTimeAndRefreshesAreCounted) {
  LocalAuth auth(Quick());
  EXPECT_TRUE(AwaitError<AuthException>(auth.GetIdTokenAsync(false))) << "nobody signed in";
  Await(auth.SignInAnonymouslyAsync());
  const auto uid = auth.CurrentUser()->UserId;

  const auto token = Await(auth.GetIdTokenAsync(false));
  EXPECT_EQ(auth.VerifyIdToken(token), uid);
  using Check = LocalAuth::CachedTokenCheck;
  std::string checkedUid;
  // The check reports through its return value and writes the uid to the argument. This test goes
  // through its three outcomes: verified, rejected after expiry, and no token after sign-out.
  EXPECT_EQ(auth.CheckCachedIdToken(checkedUid), Check::Verified);
  EXPECT_EQ(checkedUid, uid);
  EXPECT_EQ(Await(auth.GetIdTokenAsync(false)), token) << "cached while fresh";
  EXPECT_EQ(auth.TokenRefreshes(), 0);

  // A jump of 3600 seconds uses up the hour. Expiry only makes the token invalid; it stays cached
  // until somebody asks for a new one.
  h.JumpWallClock(3600);
  EXPECT_FALSE(auth.VerifyIdToken(token));
  EXPECT_EQ(auth.CheckCachedIdToken(checkedUid), Check::Rejected) << "the cached token has expired";
  EXPECT_EQ(auth.CachedIdToken(), token) << "requests still carry the stale token";
  // An unforced request renews here because the cached token has expired. The forced one below
  // replaces a token that is still fresh, which brings the refresh count to 2.
  const auto renewed = Await(auth.GetIdTokenAsync(false));
  EXPECT_NE(renewed, token);
  EXPECT_EQ(auth.VerifyIdToken(renewed), uid);
  const auto forced = Await(auth.GetIdTokenAsync(true));
  EXPECT_NE(forced, renewed);
  EXPECT_FALSE(auth.VerifyIdToken(renewed)) << "only the newest token is good";
  EXPECT_EQ(auth.TokenRefreshes(), 2);

  auth.SignOut();
  EXPECT_FALSE(auth.CurrentUser());
  EXPECT_FALSE(auth.HasCurrentUser());
  EXPECT_FALSE(auth.CachedIdToken());
  EXPECT_FALSE(auth.VerifyIdToken(forced));
  EXPECT_EQ(auth.CheckCachedIdToken(checkedUid), Check::NoToken);
}

// The checks an upload makes read the identity file only when it changed: once read, a check reads and
// allocates nothing, and a write by another instance, a file replaced from outside or a fresh data folder is
// still seen at the next check.
TEST_F(CloudIdentityTest, ChecksReadTheIdentityFileOnlyWhenItChanged) {
  LocalAuth auth(Quick());
  Await(auth.SignInAnonymouslyAsync());
  const std::string token = *auth.CachedIdToken();
  const std::string uid = auth.CurrentUser()->UserId;
  std::string checkedUid;
  // Room is made up front because the uid's 28 characters may not fit a string's inline buffer.
  // Without this, writing the uid inside the counted block could allocate and upset the expected
  // count.
  checkedUid.reserve(uid.size());
  {
    // Allocations are counted for the whole block, so anything added here that allocates changes
    // the result. The token and uid were read beforehand, which also loads the identity file
    // before counting starts.
    testing_support::AllocationScope allocations;
    EXPECT_FALSE(auth.VerifyIdToken("not-the-token"));
    EXPECT_TRUE(auth.HasCurrentUser());
    EXPECT_EQ(auth.CheckCachedIdToken(checkedUid), LocalAuth::CachedTokenCheck::Verified);
    EXPECT_TRUE(auth.CurrentUser().has_value());
    EXPECT_EQ(allocations.Count(), 1u) << "the user's copy alone; the file was not read again";
  }
  EXPECT_EQ(checkedUid, uid);

  // A second instance on the same data folder. Its sign-out reaches `auth` through the identity
  // file alone.
  LocalAuth other(Quick());
  other.SignOut();
  EXPECT_FALSE(auth.CurrentUser()) << "another instance signed out";
  EXPECT_FALSE(auth.VerifyIdToken(token));

  // The expiry is set far ahead, so the new token is accepted or refused on the strength of the
  // replaced file and not of the clock.
  sdk::LocalStore("identity").SaveText(
      R"({"token": "outside", "tokenExpiresMs": 9000000000000, "refreshes": 0, "usedCodes": [],)"
      R"( "user": {"uid": "outside-uid", "displayName": "", "createdMs": 1, "anonymous": true}})");
  EXPECT_EQ(auth.CurrentUser()->UserId, "outside-uid") << "the file replaced from outside";
  EXPECT_EQ(auth.VerifyIdToken("outside"), "outside-uid");

  engine::TestDataFolder fresh;
  EXPECT_FALSE(auth.CurrentUser()) << "a fresh data folder is a fresh device";
  EXPECT_FALSE(auth.CachedIdToken());
}

TEST_F(CloudIdentityTest, FakeAuthExpiresTokensOnDemand) {
  sdk::cloud::FakeAuth auth;
  auth.SetCurrentUser(sdk::cloud::User{"u1", "Player", 5, false});
  // Setting a user is enough to have a token cached; no sign-in call is needed.
  const auto token = *auth.CachedIdToken();
  EXPECT_EQ(auth.VerifyIdToken(token), "u1");
  // Invalidates the token without moving the clock, so nothing else in a test that depends on time
  // is disturbed.
  auth.ExpireTokenNow();
  EXPECT_FALSE(auth.VerifyIdToken(token));
  const auto renewed = Await(auth.GetIdTokenAsync(true));
  EXPECT_EQ(auth.VerifyIdToken(renewed), "u1");
  EXPECT_EQ(auth.TokenRefreshes(), 1);

  auth.ScriptSignIn(sdk::Scripted<sdk::cloud::SignInResult>::Fault(
      AuthException(AuthError::NetworkRequestFailed, "offline")));
  const auto e = AwaitError<AuthException>(auth.SignInAnonymouslyAsync());
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Code, AuthError::NetworkRequestFailed);
  // A scripted failure is still recorded as a call.
  EXPECT_EQ(auth.recorder.Count("SignInAnonymouslyAsync"), 1u);
}

using CloudAppTest = sdk_cloud_tests::CloudTest;

TEST_F(CloudAppTest, DependencyCheckAnswersTheConfiguredStatus) {
  sdk::cloud::LocalCloudApp app(
      sdk::SdkSettings::FromJson({{"cloud",
                                   {{"appId", "1:23:android:ab"},
                                    {"app", {{"local", {{"dependencyStatus", "UnavailableUpdating"}}}}}}}}));
  EXPECT_EQ(app.DefaultApp().AppId, "1:23:android:ab");
  auto check = app.CheckAndFixDependenciesAsync();
  EXPECT_FALSE(check.IsCompleted()) << "answers after a latency";
  EXPECT_EQ(Await(std::move(check)), sdk::cloud::DependencyStatus::UnavailableUpdating);

  // Only the next check fails. The status set afterwards is answered normally, so the failure is
  // used up by one call.
  app.Knobs().SetFailNext(1);
  EXPECT_TRUE(AwaitError<engine::InvalidOperation>(app.CheckAndFixDependenciesAsync()));
  app.SetDependencyStatus(sdk::cloud::DependencyStatus::Available);
  EXPECT_EQ(Await(app.CheckAndFixDependenciesAsync()), sdk::cloud::DependencyStatus::Available)
      << "a faulted check does not stick";

  // Each status has to survive being turned into its name and parsed back, since the configuration
  // holds it as text.
  for (const auto status :
       {sdk::cloud::DependencyStatus::Available, sdk::cloud::DependencyStatus::UnavailableMissing,
        sdk::cloud::DependencyStatus::UnavailableUpdating, sdk::cloud::DependencyStatus::UnavailableOther})
    EXPECT_EQ(sdk::cloud::ParseDependencyStatus(sdk::cloud::DependencyStatusName(status)), status);
}

}  // namespace cloud_identity_tests
