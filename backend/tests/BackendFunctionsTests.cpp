/*
 * Checks how the backend controller calls the cloud functions "check", "saveUpdated" and "claim"
 * and turns their answers into result records. Each test scripts answers in a fake functions
 * client, awaits the operation under the harness and then looks at the record, the recorded calls
 * and the log. Failures come back as records with an error code, so the tests read Error instead
 * of catching exceptions. The signed-in user and the static game configuration are inputs too: the
 * first decides whether a call is made at all, the second which environment is sent with it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/functions/FirebaseBackendController.h"
#include "backend/functions/MockBackendController.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "sdk/cloud/CloudApp.h"
#include "sdk/cloud/CloudErrors.h"
#include "sdk/cloud/Functions.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/Harness.h"

namespace backend_functions_tests {

using sdk::Scripted;
using sdk::cloud::FunctionsErrorCode;
using sdk::cloud::FunctionsException;
using sdk::cloud::HttpsCallableResult;
using Strings = std::vector<std::string>;

// An empty optional stands for a call that returned no data, which is different from a JSON null.
HttpsCallableResult Answer(std::optional<nlohmann::json> data) {
  return HttpsCallableResult{std::move(data)};
}
Scripted<HttpsCallableResult> Now(std::optional<nlohmann::json> data) {
  return Scripted<HttpsCallableResult>::Now(Answer(std::move(data)));
}
// Unauthenticated is the code that makes the controller refresh the token and call again; the
// tests of other errors use a different one.
Scripted<HttpsCallableResult> Rejected() {
  return Scripted<HttpsCallableResult>::Fault(
      FunctionsException(FunctionsErrorCode::Unauthenticated, "token expired"));
}

// Every test starts with a signed-in user and a controller wired to fakes; a test that needs
// another state changes it before its first call.
class BackendFunctionsTest : public ::testing::Test {
 protected:
  BackendFunctionsTest() {
    h.Boot();
    auth->SetCurrentUser(sdk::cloud::User{"uid-1", "Player", 0, false});
  }
  // The configuration in use is static, so the one a test sets must not outlive it.
  ~BackendFunctionsTest() override { GameConfigSO::inUse = nullptr; }

  template <class T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }, 600));
    return task.Result();
  }

  engine::TestDataFolder data;
  testing_support::Harness h;
  std::shared_ptr<sdk::cloud::FakeAuth> auth = std::make_shared<sdk::cloud::FakeAuth>();
  std::shared_ptr<sdk::cloud::FakeFunctions> functions = std::make_shared<sdk::cloud::FakeFunctions>();
  // Declared after the two fakes because its initialiser reads them, and members are built in
  // declaration order.
  std::shared_ptr<FirebaseBackendController> backend = std::make_shared<FirebaseBackendController>(
      std::make_shared<sdk::cloud::FakeCloudApp>(), functions, auth);
  engine::LogCapture log;
};

// One table for the forms an answer can take: nothing, a JSON object, or a string holding JSON
// text. An answer that does not read ends as INVALID_RESPONSE, while a failure reported by the
// server keeps the server's own text.
TEST_F(BackendFunctionsTest, CheckAnswersAreReadIntoTheRecordWhateverTheirForm) {
  struct Case {
    const char* name;
    // Constructing the value from a C++ string gives a JSON string, not parsed JSON, so such a
    // case makes the controller parse the text itself.
    std::optional<nlohmann::json> data;
    bool ok;
    // None together with ok false is possible: the answer {} sets neither member, and its log line
    // then ends after the colon.
    std::optional<std::string> error;
    bool pending;
    Strings issued;
    // The whole log line, or null where it ends in the JSON reader's own message and only its
    // start can be compared.
    const char* line;
  };
  // The reward "a, b" contains a comma on purpose: it must stay one entry, so the list counts 2
  // and not 3.
  const Case cases[] = {
      {"no data reads as {}", std::nullopt, false, std::nullopt, false, {}, "Backend - Check failed: "},
      {"JSON text is read unchanged",
       nlohmann::json(R"({"ok":true,"hasPendingUpdate":true,"issuedRewards":["a, b","c"]})"),
       true,
       std::nullopt,
       true,
       {"a, b", "c"},
       "Backend - Check success: hasPending=True, rewardsCount=2"},
      {"members match ignoring case",
       nlohmann::json{{"OK", true}, {"HASPENDINGUPDATE", false}, {"IssuedRewards", {"x"}}},
       true,
       std::nullopt,
       false,
       {"x"},
       "Backend - Check success: hasPending=False, rewardsCount=1"},
      {"no issued member gives an empty list",
       nlohmann::json{{"ok", true}},
       true,
       std::nullopt,
       false,
       {},
       "Backend - Check success: hasPending=False, rewardsCount=0"},
      {"a server failure keeps its text",
       nlohmann::json{{"ok", false}, {"error", "quota"}},
       false,
       "quota",
       false,
       {},
       "Backend - Check failed: quota"},
      {"text that is not JSON", nlohmann::json("not json"), false, "INVALID_RESPONSE", false, {}, nullptr},
      {"a member of the wrong kind",
       nlohmann::json{{"ok", "yes"}},
       false,
       "INVALID_RESPONSE",
       false,
       {},
       nullptr},
      {"an array", nlohmann::json::array({1, 2}), false, "INVALID_RESPONSE", false, {}, nullptr},
      {"the text null",
       nlohmann::json("null"),
       false,
       "INVALID_RESPONSE",
       false,
       {},
       "Backend - Check: Failed to deserialize response"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fake and controller are replaced together, because the controller works with the fake it was
    // built with; an answer scripted for one case cannot reach the next.
    functions = std::make_shared<sdk::cloud::FakeFunctions>();
    backend = std::make_shared<FirebaseBackendController>(std::make_shared<sdk::cloud::FakeCloudApp>(),
                                                          functions, auth);
    functions->Script("check", Now(c.data));
    // Emptied just before the call, so the size check at the end of the loop counts this operation
    // alone.
    log.Clear();
    const std::optional<CheckResult> result = Await(backend->CheckAsync());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Ok, c.ok);
    EXPECT_EQ(result->Error, c.error);
    EXPECT_EQ(result->HasPendingUpdate, c.pending);
    EXPECT_EQ(result->IssuedRewards, c.issued);
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
    } else {
      EXPECT_TRUE(log.ContainsPart("Backend - Check: JSON deserialization error: ")) << log.Dump();
    }
    // Each outcome writes one line; an answer that does not read must not log both its parse error
    // and a general failure.
    EXPECT_EQ(log.Size(), 1u) << log.Dump();
  }
}

// These operations must end before anything is sent, and still return a record with a code rather
// than an empty optional.
TEST_F(BackendFunctionsTest, CallsMadeWithoutAUserOrIdsEndAtTheClientWithTheirCode) {
  auth->SetCurrentUser(std::nullopt);
  // Without a user and without ids both checks would fail. INVALID_ARGUMENT shows that the ids are
  // looked at first.
  const auto claimEmpty = Await(backend->ClaimAsync({}));
  ASSERT_TRUE(claimEmpty);
  EXPECT_EQ(claimEmpty->Error, "INVALID_ARGUMENT");
  EXPECT_EQ(claimEmpty->ClaimedCount, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Backend - Claim: rewardIds cannot be null or empty"));
  // Confirms that order: the user check was not reached.
  EXPECT_FALSE(log.Contains("Backend - Claim: User not authenticated"));

  const auto check = Await(backend->CheckAsync());
  const auto saved = Await(backend->SaveUpdatedAsync());
  const auto claim = Await(backend->ClaimAsync({"a"}));
  // The records are dereferenced below, so the test has to stop here if one is absent.
  ASSERT_TRUE(check && saved && claim);
  EXPECT_FALSE(check->Ok || saved->Ok || claim->Ok);
  EXPECT_EQ(check->Error, "UNAUTHENTICATED");
  EXPECT_TRUE(check->IssuedRewards.empty());
  EXPECT_EQ(saved->Error, "UNAUTHENTICATED");
  EXPECT_EQ(claim->Error, "UNAUTHENTICATED");
  for (const char* line :
       {"Backend - Check: User not authenticated", "Backend - SaveUpdated: User not authenticated",
        "Backend - Claim: User not authenticated"})
    EXPECT_TRUE(log.Contains(engine::LogType::Error, line)) << line;
  // Nothing was recorded by the fake, not even for the claim that had a valid id.
  EXPECT_EQ(functions->recorder.Size(), 0u);
}

// Covers both ends of the retry: a refresh that helps and one that does not.
TEST_F(BackendFunctionsTest, ARejectedTokenIsRefreshedOnceAndTheCallMadeOnceMore) {
  // Answers scripted for one name are used in order: the first call is rejected and the repeated
  // one succeeds.
  functions->Script("saveUpdated", Rejected());
  functions->Script("saveUpdated", Now(nlohmann::json{{"ok", true}}));
  const auto saved = Await(backend->SaveUpdatedAsync());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->Ok);
  EXPECT_EQ(auth->TokenRefreshes(), 1);
  // Two calls for one operation: the rejected one and its repeat.
  EXPECT_EQ(functions->recorder.Count("saveUpdated"), 2u);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Backend - SaveUpdated success"));

  // Rejected again after the refresh: the operation ends as an exception, without a third call.
  functions->Script("claim", Rejected());
  // A single scripted rejection serves both calls of this claim.
  const auto claim = Await(backend->ClaimAsync({"a"}));
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->Error, "EXCEPTION");
  // The counter runs on from the first half, 1 + 1 = 2, so each operation gets a refresh of its
  // own.
  EXPECT_EQ(auth->TokenRefreshes(), 2);
  EXPECT_EQ(functions->recorder.Count("claim"), 2u);
  EXPECT_TRUE(log.ContainsPart("Backend - Claim exception: ")) << log.Dump();
}

// Separates two kinds of failure: a call that throws gives the code EXCEPTION, while an answer
// with ok false is passed on with the server's text.
TEST_F(BackendFunctionsTest, OtherCallErrorsEndAsExceptionAndServerFailuresAsWarnings) {
  functions->Script("check", Scripted<HttpsCallableResult>::Fault(
                                 FunctionsException(FunctionsErrorCode::Unavailable, "down")));
  functions->Script("claim",
                    Now(nlohmann::json{{"ok", false}, {"error", "already claimed"}, {"claimedCount", 0}}));
  const auto check = Await(backend->CheckAsync());
  ASSERT_TRUE(check);
  EXPECT_EQ(check->Error, "EXCEPTION");
  EXPECT_TRUE(check->IssuedRewards.empty());
  // Only a rejected token leads to a refresh; an unavailable service does not.
  EXPECT_EQ(auth->TokenRefreshes(), 0);
  EXPECT_TRUE(log.ContainsPart("Backend - Check exception: ")) << log.Dump();

  const auto claim = Await(backend->ClaimAsync({"a"}));
  ASSERT_TRUE(claim);
  EXPECT_FALSE(claim->Ok);
  EXPECT_EQ(claim->Error, "already claimed");
  // Logged as a warning, unlike the missing user or ids, which are logged as errors.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Backend - Claim failed: already claimed"));
}

// The controller was built before either configuration is set, so the differing payloads show that
// the environment is read at the time of each call.
TEST_F(BackendFunctionsTest, EveryCallCarriesTheBuildEnvironmentProdWithoutAConfiguration) {
  functions->Script("claim", Now(nlohmann::json{{"ok", true}, {"claimedCount", 2}}));
  GameConfigSO::inUse = nullptr;
  // The answer is of no interest here; the call is made for the data it sends while no
  // configuration is set.
  Await(backend->CheckAsync());
  auto stage = std::make_shared<GameConfigSO>();
  stage->BuildEnvironment = EBuildEnvironment::Stage;
  GameConfigSO::inUse = stage;
  Await(backend->SaveUpdatedAsync());
  const auto claim = Await(backend->ClaimAsync({"a, b", "c"}));

  using Calls = std::vector<nlohmann::json>;
  // The lists are compared whole, so each function must have been called exactly once, with these
  // members and no others.
  const Calls prod = {nlohmann::json{{"environment", "Prod"}}};
  const Calls stageOnly = {nlohmann::json{{"environment", "Stage"}}};
  const Calls claimed = {nlohmann::json{{"rewardIds", {"a, b", "c"}}, {"environment", "Stage"}}};
  EXPECT_EQ(functions->DataOf("check"), prod);
  EXPECT_EQ(functions->DataOf("saveUpdated"), stageOnly);
  // The id "a, b" travels as one array element and is not split at its comma.
  EXPECT_EQ(functions->DataOf("claim"), claimed);
  ASSERT_TRUE(claim);
  EXPECT_EQ(claim->ClaimedCount, 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "Backend - Claim success: claimedCount=2"));
}

// The check decides what follows: a pending update leads to saveUpdated, issued rewards lead to
// claim, and a step that fails ends the chain.
TEST_F(BackendFunctionsTest, SyncChainsCheckSaveUpdatedAndClaimAndStopsAtAFailedStep) {
  struct Case {
    const char* name;
    nlohmann::json check;
    nlohmann::json saveUpdated;
    // The expected calls in order. The same list also tells below which partial results must be
    // present.
    Strings calls;
    bool success;
  };
  // Has both a pending update and a reward, so the full chain runs unless a step fails.
  const nlohmann::json pendingWithGifts = {
      {"ok", true}, {"hasPendingUpdate", true}, {"issuedRewards", {"a"}}};
  const nlohmann::json ok = {{"ok", true}};
  // The last two cases show that the steps are chosen independently: rewards alone go straight to
  // claim, and a check with nothing to do is a success after one call.
  const Case cases[] = {
      {"all three in order", pendingWithGifts, ok, {"check", "saveUpdated", "claim"}, true},
      {"a failed saveUpdated skips the claim",
       pendingWithGifts,
       {{"ok", false}, {"error", "x"}},
       {"check", "saveUpdated"},
       false},
      {"a failed check ends it", {{"ok", false}}, ok, {"check"}, false},
      {"nothing pending, nothing issued", ok, ok, {"check"}, true},
      {"gifts without a pending update",
       {{"ok", true}, {"issuedRewards", {"a"}}},
       ok,
       {"check", "claim"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    functions = std::make_shared<sdk::cloud::FakeFunctions>();
    backend = std::make_shared<FirebaseBackendController>(std::make_shared<sdk::cloud::FakeCloudApp>(),
                                                          functions, auth);
    functions->Script("check", Now(c.check));
    // Scripted even in the cases that must not call it; the comparison of call names would then
    // show an unwanted call. The claim is left to the fake's own answer.
    functions->Script("saveUpdated", Now(c.saveUpdated));
    const auto sync = Await(backend->SyncAsync());
    ASSERT_TRUE(sync);
    EXPECT_EQ(functions->recorder.Names(), c.calls);
    EXPECT_EQ(sync->Success, c.success);
    // Present in every case, a failed check included, so the caller can read why the chain ended.
    EXPECT_TRUE(sync->CheckResult);
    // The size is tested first because some cases list one call only, and index 1 would then be
    // out of range.
    EXPECT_EQ(sync->SaveUpdatedResult.has_value(), c.calls.size() > 1 && c.calls[1] == "saveUpdated");
    // A claim is the last step whenever it happens, and the list is never empty since each case
    // starts with a check.
    EXPECT_EQ(sync->ClaimResult.has_value(), c.calls.back() == "claim");
  }
}

// An empty optional means that there is no record at all, which callers must tell apart from a
// record with Ok false.
TEST_F(BackendFunctionsTest, TheMockAnswersNoRecordAtOnce) {
  MockBackendController mock;
  EXPECT_FALSE(Await(mock.CheckAsync()));
  EXPECT_FALSE(Await(mock.SaveUpdatedAsync()));
  EXPECT_FALSE(Await(mock.ClaimAsync({"a"})));
  EXPECT_FALSE(Await(mock.SyncAsync()));
}

}  // namespace backend_functions_tests
