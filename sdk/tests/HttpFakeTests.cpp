/*
 * Checks the scripted HTTP client that stands in for the network. Routes are registered with On,
 * requests go through Send, and the recorded traffic is read back with Count and Requests. Answers
 * without a delay are complete when Send returns, while delayed and timed-out ones need the
 * harness to advance its virtual clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/task/Tasks.h"
#include "sdk/http/FakeHttpClient.h"
#include "tests/support/Harness.h"

namespace http_fake_tests {

using sdk::http::FakeAnswer;
using sdk::http::FakeHttpClient;
using sdk::http::Method;
using sdk::http::Request;
using sdk::http::ResultKind;
using testing::ElementsAre;
using testing::Pair;

class HttpFake : public testing::Test {
 protected:
  void SetUp() override { h.Boot(); }
  testing_support::Harness h{0.05};
  FakeHttpClient fake;
};

TEST_F(HttpFake, RoutesByMethodAndPatternAndPlaysAnswersInTurn) {
  // Routes are tried in the order they were added, so this wildcard also takes the GET for
  // items/special, and the 500 registered next is not reached. Its two answers play in turn, and
  // the last one then repeats.
  fake.On(Method::Get, "https://api/items/*",
          {FakeAnswer::Status(401, "expired"), FakeAnswer::Status(200, "[1]")});
  fake.On(Method::Get, "https://api/items/special", FakeAnswer::Status(500));
  fake.On(Method::Post, "https://api/items/1",
          FakeAnswer::Status(201, "made").Header("Location", "/items/1"));
  fake.On(Method::Get, "https://api/down", FakeAnswer::Failure(ResultKind::ConnectionError));

  struct Case {
    Method method;
    const char* url;
    ResultKind kind;
    std::int64_t status;
    const char* body;
    const char* error;
  };
  // The rows share one fake and depend on their order: the first GET uses up the 401, the second
  // gets the 200, and the third sees that 200 again. HEAD has no route, so it ends like an
  // unreachable host, with status 0.
  const Case cases[] = {
      {Method::Get, "https://api/items/1", ResultKind::ProtocolError, 401, "expired",
       "HTTP/1.1 401 Unauthorized"},
      {Method::Get, "https://api/items/1", ResultKind::Success, 200, "[1]", ""},
      // The last answer repeats; the earlier, wider route wins over the later exact one.
      {Method::Get, "https://api/items/special", ResultKind::Success, 200, "[1]", ""},
      {Method::Post, "https://api/items/1", ResultKind::Success, 201, "made", ""},
      {Method::Head, "https://api/items/1", ResultKind::ConnectionError, 0, "",
       "Cannot connect to destination host"},
      {Method::Get, "https://api/down", ResultKind::ConnectionError, 0, "",
       "Cannot connect to destination host"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Request r;
    r.method = c.method;
    r.url = c.url;
    auto task = fake.Send(r);
    // No frame has run since Send, so this also proves that an undelayed answer completes at once.
    ASSERT_TRUE(task.IsCompleted());
    const auto response = task.Result();
    EXPECT_EQ(response.kind, c.kind);
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.body, c.body);
    EXPECT_EQ(response.error, c.error);
  }
  // Counts by route pattern and method: two GETs for items/1 and one for items/special make 3,
  // while the POST and the HEAD to the same address stay out.
  EXPECT_EQ(fake.Count(Method::Get, "https://api/items/*"), 3u);
}

TEST_F(HttpFake, RecordsRequestsWithHeadersInOrderAndBodies) {
  fake.On(Method::Post, "https://api/save", FakeAnswer::Status(200));
  auto r = Request::Post("https://api/save", R"({"v":1})", "application/json");
  r.Header("Authorization", "Bearer t").Header("X-A", "1");
  // The answer does not matter here; the request is recorded by the time Send returns, so the task
  // can be dropped.
  fake.Send(r).Forget();
  const auto sent = fake.Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"v":1})");
  // Content-Type comes first because Post sets it from its third argument before the Header calls
  // append theirs. The comparison is ordered, so sorting the headers would fail it.
  EXPECT_THAT(sent[0].headers, ElementsAre(Pair("Content-Type", "application/json"),
                                           Pair("Authorization", "Bearer t"), Pair("X-A", "1")));
}

TEST_F(HttpFake, DelaysRunOnTheVirtualClockAndTimeOutsCutThemShort) {
  fake.On(Method::Get, "https://api/slow", FakeAnswer::Status(200, "done").After(1.0));
  fake.On(Method::Get, "https://api/never", FakeAnswer::NoAnswer());

  auto slow = fake.Send(Request::Get("https://api/slow"));
  // The answer is due at 1.0: after 0.9 it is still pending, and after 0.2 more, at 1.1, it has
  // arrived.
  h.RunFor(0.9);
  EXPECT_FALSE(slow.IsCompleted());
  h.RunFor(0.2);
  EXPECT_EQ(slow.Result().body, "done");

  // This route has no answer, so the request's own limit of 0.5 ends it within the 0.6 that is
  // run.
  auto timedOut = fake.Send(Request::Get("https://api/never").Timeout(0.5));
  h.RunFor(0.6);
  ASSERT_TRUE(timedOut.IsCompleted());
  EXPECT_EQ(timedOut.Result().error, "Request timeout");

  engine::CancellationTokenSource cts;
  auto hanging = fake.Send(Request::Get("https://api/never"), cts.Token());
  // With no timeout set, the request is still open after 30 virtual seconds.
  h.RunFor(30);
  EXPECT_FALSE(hanging.IsCompleted());
  // Cancelling takes effect without another frame.
  cts.Cancel();
  EXPECT_TRUE(hanging.IsCancelled());
}

}  // namespace http_fake_tests
