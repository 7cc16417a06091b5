/*
 * Exercises callable cloud functions against in-process handlers, over a fake HTTP client and
 * through a scripted fake. Most tests call Make, which builds the service around the fixture's
 * auth object, and then send calls through the Functions handle bound to that service. Auth state
 * reaches the service by sharing: signing in, ageing the token or refreshing it on the fixture's
 * auth changes how the next call is answered. Results come back through Await, faults through
 * AwaitError as typed exceptions. The scripted fake needs neither Make nor a signed-in user.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "sdk/cloud/Functions.h"
#include "sdk/cloud/Identity.h"
#include "sdk/core/LocalStore.h"
#include "sdk/http/FakeHttpClient.h"
#include "sdk/tests/CloudTestSupport.h"

namespace cloud_functions_tests {

using sdk::cloud::FunctionsErrorCode;
using sdk::cloud::FunctionsException;
using sdk::cloud::HttpsCallableResult;
using sdk::cloud::LocalAuth;
using sdk::cloud::LocalFunctions;

class CloudFunctionsTest : public sdk_cloud_tests::CloudTest {
 protected:
  // Must run before Call or CallError, since `functions` holds nothing until then. It hands over
  // `http` as it is at this moment, so a test that wants the HTTP path assigns its client first;
  // with `http` left null the in-process handlers answer.
  void Make(nlohmann::json cloud = nlohmann::json::object()) {
    service = std::make_shared<LocalFunctions>(auth, Settings(std::move(cloud)), http);
    service->Knobs().SetLatency(0.01, 0.05);
    functions.emplace(service, "us-central1");
  }
  // A result without data becomes JSON null here, so a test that has to tell "no data" from other
  // results looks at Data itself instead of using this helper.
  nlohmann::json Call(const std::string& name, std::optional<nlohmann::json> data = std::nullopt) {
    return Await(functions->GetHttpsCallable(name).CallAsync(std::move(data))).Data.value_or(nullptr);
  }
  // Sends no data at all, so it suits calls that are refused whatever they carry. The returned
  // optional has to be checked before the error code is read.
  std::optional<FunctionsException> CallError(const std::string& name) {
    return AwaitError<FunctionsException>(functions->GetHttpsCallable(name).CallAsync());
  }

  std::shared_ptr<LocalAuth> auth = std::make_shared<LocalAuth>(sdk::LocalKnobSettings{0, 0, 0, 0});
  std::shared_ptr<sdk::http::IHttpClient> http;
  std::shared_ptr<LocalFunctions> service;
  std::optional<sdk::cloud::Functions> functions;
};

TEST_F(CloudFunctionsTest, LocalHandlersServeTheInboxToASignedInUser) {
  Make();
  const auto unsigned_ = CallError("check");
  ASSERT_TRUE(unsigned_);
  EXPECT_EQ(unsigned_->Code, FunctionsErrorCode::Unauthenticated);
  // The enum's number is checked as well as its name: 16 is UNAUTHENTICATED in the gRPC status
  // numbering.
  EXPECT_EQ(static_cast<int>(unsigned_->Code), 16);

  Await(auth->SignInAnonymouslyAsync());
  // The inbox file is written directly, not through the service, so its folder has to be created
  // first.
  engine::fs::CreateDirectory(sdk::LocalStore::Folder());
  engine::fs::WriteAllText(LocalFunctions::InboxPath(), R"({"issuedRewards":["gift-1","gift-2","gift-3"]})");

  EXPECT_EQ(Call("check"),
            nlohmann::json::parse(
                R"({"ok":true,"hasPendingUpdate":false,"issuedRewards":["gift-1","gift-2","gift-3"]})"));
  // Three ids are asked for and two are in the inbox, so the count is 2: an unknown id is skipped
  // and does not fail the claim. Only gift-2 is then left for the next check.
  EXPECT_EQ(Call("claim", nlohmann::json{{"ids", {"gift-1", "gift-3", "not-there"}}}),
            nlohmann::json::parse(R"({"ok":true,"claimedCount":2})"));
  EXPECT_EQ(Call("check")["issuedRewards"], nlohmann::json({"gift-2"}));
  EXPECT_EQ(Call("saveUpdated", nlohmann::json{{"environment", "Dev"}}), nlohmann::json({{"ok", true}}));

  const auto unknown = CallError("nope");
  ASSERT_TRUE(unknown);
  // A name without a handler gives 5, which is NOT_FOUND in the same gRPC numbering.
  EXPECT_EQ(static_cast<int>(unknown->Code), 5);
}

TEST_F(CloudFunctionsTest, AnExpiredTokenNeedsExactlyOneRefresh) {
  Make();
  Await(auth->SignInAnonymouslyAsync());
  // One second more than the hour a token lasts. The call then fails although the user is still
  // signed in.
  h.JumpWallClock(3601);
  const auto e = CallError("check");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Code, FunctionsErrorCode::Unauthenticated);
  Await(auth->GetIdTokenAsync(true));
  EXPECT_EQ(Call("check")["ok"], true);
  // A count of 1 shows that neither the sign-in nor the rejected call refreshed the token; only
  // the forced request did.
  EXPECT_EQ(auth->TokenRefreshes(), 1);
}

TEST_F(CloudFunctionsTest, TheKindOfTheResultDataIsKept) {
  Make();
  Await(auth->SignInAnonymouslyAsync());
  service->SetHandler("text",
                      [](const nlohmann::json&, const std::string&) { return nlohmann::json("plain"); });
  // A handler that returns JSON null leaves the result's Data without a value. That is why this
  // one is awaited directly below: Call would hide the difference.
  service->SetHandler("none", [](const nlohmann::json&, const std::string&) { return nlohmann::json(); });
  service->SetHandler("echo", [](const nlohmann::json& data, const std::string& uid) {
    return nlohmann::json{{"got", data}, {"uid", uid}};
  });
  const auto text = Await(functions->GetHttpsCallable("text").CallAsync()).Data;
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->is_string());
  EXPECT_FALSE(Await(functions->GetHttpsCallable("none").CallAsync()).Data);
  const auto echo = Call("echo", nlohmann::json{{"a", 1}});
  EXPECT_EQ(echo["got"], nlohmann::json({{"a", 1}}));
  // The handler's second argument is the uid of the caller, taken from the auth object the service
  // shares with the fixture.
  EXPECT_EQ(echo["uid"], auth->CurrentUser()->UserId);
}

TEST_F(CloudFunctionsTest, OverHttpPostsTheDataWithTheBearerToken) {
  auto fake = std::make_shared<sdk::http::FakeHttpClient>();
  http = fake;
  // The function name is appended to the base URL, so "check" goes to .../api/check, the address
  // the fake is set up to answer.
  Make({{"functionsBaseUrl", "https://functions.example.com/api/"}});
  ASSERT_TRUE(service->UsesHttp());
  Await(auth->SignInAnonymouslyAsync());
  // One address with four answers, used up in order by the four calls below: data, a 401, a null
  // result, and an error whose fields have the wrong types. Adding or moving a call shifts which
  // answer the later ones get.
  fake->On(
      sdk::http::Method::Post, "https://functions.example.com/api/check",
      {sdk::http::FakeAnswer::Status(200, R"({"result":{"ok":true}})"),
       sdk::http::FakeAnswer::Status(401, R"({"error":{"status":"UNAUTHENTICATED","message":"expired"}})"),
       sdk::http::FakeAnswer::Status(200, R"({"result":null})"),
       sdk::http::FakeAnswer::Status(500, R"({"error":{"status":13,"message":["x"]}})")});

  EXPECT_EQ(Call("check", nlohmann::json{{"environment", "Prod"}}), nlohmann::json({{"ok", true}}));
  const auto sent = fake->Requests().at(0);
  // The caller's data travels inside a "data" member, and the answer is unwrapped from "result" in
  // the same way.
  EXPECT_EQ(nlohmann::json::parse(sent.body), nlohmann::json::parse(R"({"data":{"environment":"Prod"}})"));
  EXPECT_THAT(sent.headers, ::testing::Contains(std::pair<std::string, std::string>(
                                "Authorization", "Bearer " + *auth->CachedIdToken())));

  const auto e = CallError("check");
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Code, FunctionsErrorCode::Unauthenticated);
  // The message comes from the error body, not from the HTTP status.
  EXPECT_STREQ(e->what(), "expired");
  // A null "result" over HTTP also leaves Data without a value, as a null from a local handler
  // does.
  EXPECT_FALSE(Await(functions->GetHttpsCallable("check").CallAsync()).Data);

  // An error whose fields are not texts is still the service's own error.
  const auto odd = CallError("check");
  ASSERT_TRUE(odd);
  // The body has a number for "status" and an array for "message". Neither is converted, nor does
  // the 500 pick a code, so the error ends up as Unknown.
  EXPECT_EQ(odd->Code, FunctionsErrorCode::Unknown);
}

TEST_F(CloudFunctionsTest, FakeScriptsAnswersPerNameInOrder) {
  sdk::cloud::FakeFunctions fake;
  fake.Script("check", sdk::Scripted<HttpsCallableResult>::Fault(
                           FunctionsException(FunctionsErrorCode::Unauthenticated, "expired")));
  fake.Script("check", sdk::Scripted<HttpsCallableResult>::After(0.5, {nlohmann::json{{"ok", true}}}));

  // The fault is there as soon as the call returns, with no frame run in between. It uses up the
  // first script, so the next call gets the delayed one.
  EXPECT_TRUE(fake.CallAsync("check", nlohmann::json{{"environment", "Dev"}}).IsFailed());
  auto late = fake.CallAsync("check", std::nullopt);
  EXPECT_FALSE(late.IsCompleted());
  EXPECT_EQ(Await(std::move(late)).Data, nlohmann::json({{"ok", true}}));
  EXPECT_TRUE(Await(fake.CallAsync("claim", std::nullopt)).Data) << "unscripted names answer ok";
  // The failed call is recorded too, and a call without data is recorded as null, so the list
  // lines up with the calls one to one.
  EXPECT_THAT(fake.DataOf("check"), ::testing::ElementsAre(nlohmann::json{{"environment", "Dev"}}, nullptr));
}

}  // namespace cloud_functions_tests
