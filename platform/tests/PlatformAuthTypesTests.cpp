/*
 * Checks the account failure codes and the stand-by sign-in objects without a real SDK, a server
 * or a frame loop. One test puts failure codes through IsUserDismissed; the other calls both
 * stand-by token providers and the null identity service and reads their tasks straight away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "platform/signin/PlatformAuthTypes.h"
#include "platform/signin/StandbySignIn.h"

namespace platform_auth_types_tests {

TEST(AccountAuthFailureTest, OnlyACancelOrARefusalCountsAsDismissedByThePlayer) {
  const struct {
    EAccountAuthFailure failure;
    bool dismissed;
  } cases[] = {
      {EAccountAuthFailure::CancelledByUser, true}, {EAccountAuthFailure::RejectedByUser, true},
      {EAccountAuthFailure::SdkNotReady, false},    {EAccountAuthFailure::InvalidData, false},
      {EAccountAuthFailure::ServerError, false},    {EAccountAuthFailure::ServerInvalidResponse, false},
  };
  // The enum is streamed as an int so that a failing row can be told from the others.
  for (const auto& c : cases) EXPECT_EQ(IsUserDismissed(c.failure), c.dismissed) << static_cast<int>(c.failure);
}

// The stand-bys answer at once with the shared "nothing" records, so a caller testing Kind or IsSignedIn
// stays signed out.
TEST(StandbySignInTest, AnswerNoCredentialAndNotSignedInAtOnce) {
  DummyTokenProvider dummy;
  WebGLStubTokenProvider web;
  EXPECT_EQ(dummy.PlatformName(), "Dummy");
  EXPECT_EQ(web.PlatformName(), "WebGLStub");
  for (IPlatformTokenProvider* provider : {static_cast<IPlatformTokenProvider*>(&dummy),
                                           static_cast<IPlatformTokenProvider*>(&web)}) {
    auto acquired = provider->AcquireAsync(engine::CancellationToken::None);
    // No frame is pumped here, so the task must already be complete; the ASSERT ends the test
    // before an unfinished one is read.
    ASSERT_TRUE(acquired.IsCompleted());
    EXPECT_EQ(acquired.Result()->Kind, PlatformTokenKind::None);
    EXPECT_TRUE(acquired.Result()->Token.empty());
  }
  NullIdentitySignInService identity;
  // The credential has a real kind, a code and a player, so the signed-out answer below cannot be
  // put down to missing input.
  auto credential = std::make_shared<const PlatformAuthCredential>(
      PlatformAuthCredential{PlatformTokenKind::GooglePlay, "code", "player"});
  auto signedIn = identity.SignInAsync(credential, engine::CancellationToken::None);
  ASSERT_TRUE(signedIn.IsCompleted());
  EXPECT_FALSE(signedIn.Result()->IsSignedIn);
  EXPECT_TRUE(signedIn.Result()->UserId.empty());
}

}  // namespace platform_auth_types_tests
