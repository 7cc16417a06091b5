/*
 * Checks how GooglePlayTokenProvider turns a game-services sign-in into a platform credential. A
 * test sets the answer of the fake sign-in service, calls Acquire, then reads the credential, the
 * number of service calls and the captured log. The provider keeps state between calls, so two of
 * the tests call Acquire twice on one Provider and compare what the second call did.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "platform/signin/GooglePlayTokenProvider.h"
#include "sdk/store/GameServicesSignIn.h"
#include "startup/foundation/GameConfigSO.h"

namespace google_play_token_provider_tests {

using sdk::store::SignInStatus;

struct Provider {
  explicit Provider(EStore store = EStore::GooglePlay) {
    // The store is set before the provider is built, so the provider finds it whether it reads the
    // profile at construction or later.
    profile->_store = store;
    provider = std::make_shared<GooglePlayTokenProvider>(profile, services);
  }
  std::shared_ptr<const PlatformAuthCredential> Acquire() {
    auto acquiring = provider->AcquireAsync(engine::CancellationToken::None);
    // The fake answers at once, so the task has to be finished here; nothing in the test would run
    // it further before Result is read.
    EXPECT_TRUE(acquiring.IsCompleted());
    return acquiring.Result();
  }
  std::shared_ptr<BuildProfileBakedConfigSO> profile = std::make_shared<BuildProfileBakedConfigSO>();
  std::shared_ptr<sdk::store::FakeGameServicesSignIn> services =
      std::make_shared<sdk::store::FakeGameServicesSignIn>();
  std::shared_ptr<GooglePlayTokenProvider> provider;
};

TEST(GooglePlayTokenProviderTest, ASignedInPlayerGivesTheAccessCodeAndTheStoreId) {
  Provider p;
  p.services->code = "server-code";
  p.services->playerId = "g-player-1";
  const auto credential = p.Acquire();
  EXPECT_EQ(credential->Kind, PlatformTokenKind::GooglePlay);
  EXPECT_EQ(credential->Token, "server-code");
  EXPECT_EQ(credential->StoreUserId, "g-player-1");
  EXPECT_EQ(p.services->lastForceRefresh, false);
}

TEST(GooglePlayTokenProviderTest, ARuStoreBuildNeverAsksTheGameServices) {
  Provider p(EStore::RuStore);
  engine::LogCapture log;
  EXPECT_EQ(p.Acquire()->Kind, PlatformTokenKind::None);
  EXPECT_EQ(p.Acquire()->Kind, PlatformTokenKind::None);
  EXPECT_EQ(p.services->authenticateCalls, 0);
  // Two calls give two lines, so the store is checked on each call and not remembered after the
  // first.
  EXPECT_EQ(log.Count("[GooglePlayTokenProvider] RuStore build detected, authentication disabled"), 2u);
}

// A failed or cancelled sign-in is not asked again in the run; an empty access code is.
TEST(GooglePlayTokenProviderTest, AFailedSignInLatchesAndAnEmptyCodeIsTriedAgain) {
  const struct {
    const char* name;
    SignInStatus status;
    const char* code;
    // 1 means the second call stopped before reaching the service; 2 means the service was asked
    // again.
    int authenticationsAfterTwoCalls;
  } cases[] = {
      {"cancelled", SignInStatus::Canceled, "code", 1},
      {"internal error", SignInStatus::InternalError, "code", 1},
      {"empty code", SignInStatus::Success, "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Provider p;
    p.services->status = c.status;
    p.services->code = c.code;
    engine::LogCapture log;
    EXPECT_EQ(p.Acquire()->Kind, PlatformTokenKind::None);
    EXPECT_EQ(p.Acquire()->Kind, PlatformTokenKind::None);
    EXPECT_EQ(p.services->authenticateCalls, c.authenticationsAfterTwoCalls);
    const bool latched = c.authenticationsAfterTwoCalls == 1;
    EXPECT_EQ(log.Contains("[GooglePlayTokenProvider]: Play Games is disabled, skipping authentication"), latched)
        << log.Dump();
    // An empty code is reported by each call, hence two lines. The latched rows fail on their
    // status, so their code is never judged.
    EXPECT_EQ(log.Count("GPGS server auth code is empty."), latched ? 0u : 2u);
    EXPECT_EQ(log.Contains(engine::LogType::Warning, "GPGS server auth code is empty."), !latched);
  }
}

}  // namespace google_play_token_provider_tests
