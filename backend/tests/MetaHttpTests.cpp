/*
 * Checks the HTTP layer below the server clock, from the URL to the parsed time. The builder turns
 * a configured base into a request URL, MetaHttp adds the headers and converts each send into an
 * outcome, and the time parser reads the body; each is tested alone first. The transport tests
 * then run them together against a fake client, with the base URL taken from the settings or, if
 * that is blank, from the session. Failures arrive as values with an error text all along this
 * path; only a cancellation leaves a send as such.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/MetaHttp.h"
#include "backend/MetaUrlBuilder.h"
#include "backend/ServerTimeEndpoint.h"
#include "backend/ServerTimeHttpTransport.h"
#include "backend/ServerTimeMath.h"
#include "backend/auth/IServerSessionInfo.h"
#include "engine/Application.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "sdk/http/FakeHttpClient.h"
#include "tests/support/Harness.h"

namespace meta_http_tests {

using engine::DateTime;
using engine::DateTimeKind;
using sdk::http::FakeAnswer;
using sdk::http::Method;

// A session whose meta URL the test sets directly; none at first, as for a player who is not
// signed in.
class FixedSession final : public IServerSessionInfo {
 public:
  std::optional<std::string> MetaUrl() const override { return metaUrl; }
  engine::Event<>& Changed() override { return changed; }
  std::optional<std::string> metaUrl;
  engine::Event<> changed;
};

// A client whose send fails with an exception of its own, or with the cancellation.
class ThrowingClient final : public sdk::http::IHttpClient {
 public:
  // Not a coroutine, so the exception leaves the call itself before a task exists. The caller
  // under test has to handle that as well as a task that fails.
  engine::Task<sdk::http::Response> Send(sdk::http::Request, engine::CancellationToken token) override {
    if (cancel) throw engine::OperationCanceled(token);
    throw std::runtime_error("socket exploded");
  }
  bool IsReachable() const override { return true; }
  bool cancel = false;
};

// Dates are compared as round-trip text, which shows seven decimals of a second and the UTC mark,
// and gives a readable message on a mismatch.
std::string Iso(DateTime utc) {
  return utc.ToString("o", engine::CultureInfo::Invariant());
}

// Only scheme, host and port of the base are kept: user info, path, query and fragment are
// dropped, and so are spaces around it. ws becomes http, while wss and even ftp become https. A
// port is left out only where it is the default of the resulting scheme: 443 goes with https but
// stays with http.
TEST(MetaUrlBuilderTest, BuildsSchemeHostPortAndPathFromTheBase) {
  const struct {
    std::optional<std::string> base;
    std::optional<std::string> url;  // none: refused
  } cases[] = {
      {"ws://meta.example", "http://meta.example/api/v1/time"},
      {"wss://meta.example", "https://meta.example/api/v1/time"},
      {"https://meta.example", "https://meta.example/api/v1/time"},
      {"ftp://meta.example", "https://meta.example/api/v1/time"},
      {"https://meta.example:8443", "https://meta.example:8443/api/v1/time"},
      {"https://meta.example:443", "https://meta.example/api/v1/time"},
      {"http://meta.example:80", "http://meta.example/api/v1/time"},
      {"http://meta.example:443", "http://meta.example:443/api/v1/time"},
      {"  https://user:pw@meta.example/v2/base?x=1#f  ", "https://meta.example/api/v1/time"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {std::nullopt, std::nullopt},
      {"meta.example", std::nullopt},
      {"https://", std::nullopt},
  };
  for (const auto& c : cases) {
    // Starts with text in it to show that a refused base empties the output instead of leaving the
    // old value.
    std::string url = "left over";
    const bool built = MetaUrlBuilder::TryBuildUrl(c.base, "/api/v1/time", url);
    EXPECT_EQ(built, c.url.has_value()) << c.base.value_or("<none>");
    EXPECT_EQ(url, c.url.value_or("")) << c.base.value_or("<none>");
  }
}

// The rule applies to the scheme after conversion, so ws is refused like http. A loopback address
// stays allowed, with its port.
TEST(MetaUrlBuilderTest, OutsideDevelopmentBuildsPlainHttpGoesOnlyToThisMachine) {
  engine::Application::Testing::SetDevelopmentBuild(false);
  std::string url;
  EXPECT_FALSE(MetaUrlBuilder::TryBuildUrl("http://meta.example", "/t", url));
  EXPECT_FALSE(MetaUrlBuilder::TryBuildUrl("ws://meta.example", "/t", url));
  EXPECT_TRUE(MetaUrlBuilder::TryBuildUrl("https://meta.example", "/t", url));
  EXPECT_TRUE(MetaUrlBuilder::TryBuildUrl("http://127.0.0.1:8080", "/t", url));
  EXPECT_EQ(url, "http://127.0.0.1:8080/t");
  // The same base as in the first check now passes, so the build flag alone decides.
  engine::Application::Testing::SetDevelopmentBuild(true);
  EXPECT_TRUE(MetaUrlBuilder::TryBuildUrl("http://meta.example", "/t", url));
  engine::Application::Testing::Reset();
}

// Covers the request side first, then how each way a send can end is reported.
TEST(MetaHttpTest, HeadersGoInOrderAndOnlyACancellationLeavesTheSend) {
  sdk::http::Request post = MetaHttp::CreateJsonPost("https://m/x", R"({"a":1})", 7);
  // An empty token is still a token: the Authorization header is sent with nothing after "Bearer
  // ". The absent token further down leaves the header out.
  MetaHttp::SetCommonHeaders(post, std::string());
  const sdk::http::Headers expected = {{"Content-Type", "application/json"},
                                       {"Accept", "application/json"},
                                       {"Authorization", "Bearer "},
                                       {"X-Client-Version", engine::Application::Version()}};
  EXPECT_EQ(post.headers, expected);
  EXPECT_EQ(post.body, R"({"a":1})");
  EXPECT_EQ(post.method, Method::Post);
  EXPECT_DOUBLE_EQ(post.timeoutSeconds, 7);
  sdk::http::Request get = sdk::http::Request::Get("https://m/x");
  // Without a body there is no Content-Type either, which leaves two headers.
  MetaHttp::SetCommonHeaders(get, std::nullopt);
  EXPECT_EQ(get.headers, (sdk::http::Headers{{"Accept", "application/json"},
                                             {"X-Client-Version", engine::Application::Version()}}));

  testing_support::Harness h;
  sdk::http::FakeHttpClient fake;
  fake.On(Method::Get, "https://m/ok", FakeAnswer::Status(200, "{}"));
  fake.On(Method::Get, "https://m/gone", FakeAnswer::Status(500, "oops"));
  // An HTTP error keeps both its body and an error text, so the caller can still read what the
  // server said. The last URL has no route in the fake and plays an unreachable host, with code 0.
  const struct {
    const char* url;
    std::int64_t code;
    std::optional<std::string> body;
    std::optional<std::string> error;
  } cases[] = {{"https://m/ok", 200, "{}", std::nullopt},
               {"https://m/gone", 500, "oops", "HTTP/1.1 500 Internal Server Error"},
               {"https://m/none", 0, "", "Cannot connect to destination host"}};
  for (const auto& c : cases) {
    auto sent = MetaHttp::SendAsync(fake, sdk::http::Request::Get(c.url), {});
    ASSERT_TRUE(h.RunUntil([&] { return sent.IsCompleted(); }));
    const MetaHttpOutcome o = sent.Result();
    EXPECT_EQ(o.Code, c.code) << c.url;
    EXPECT_EQ(o.Body, c.body) << c.url;
    EXPECT_EQ(o.Error, c.error) << c.url;
  }
  ThrowingClient throwing;
  auto failed = MetaHttp::SendAsync(throwing, sdk::http::Request::Get("https://m/x"), {});
  // Finished without running a frame, since the client threw at once. The exception has become an
  // ordinary outcome with its text and code 0.
  ASSERT_EQ(failed.Status(), engine::TaskStatus::Succeeded);
  EXPECT_EQ(failed.Result().Error, "socket exploded");
  EXPECT_EQ(failed.Result().Code, 0);
  throwing.cancel = true;
  auto cancelled = MetaHttp::SendAsync(throwing, sdk::http::Request::Get("https://m/x"), {});
  // A cancellation is not turned into an outcome; otherwise a caller could take its own cancel for
  // a network error.
  EXPECT_EQ(cancelled.Status(), engine::TaskStatus::Cancelled);
}

// Blank includes a text of spaces only. With neither source the result is none, which the
// transport reports as "No meta url".
TEST(ServerTimeEndpointTest, TheSettingsBaseWinsUnlessBlankThenTheSessionsMetaServer) {
  EXPECT_EQ(ServerTimeEndpoint::ResolveBaseUrl("https://a", "https://b"), "https://a");
  EXPECT_EQ(ServerTimeEndpoint::ResolveBaseUrl("  ", "https://b"), "https://b");
  EXPECT_EQ(ServerTimeEndpoint::ResolveBaseUrl(std::nullopt, "https://b"), "https://b");
  EXPECT_EQ(ServerTimeEndpoint::ResolveBaseUrl("", std::nullopt), std::nullopt);
}

// A time may come as a number of milliseconds or as text; what cannot be used as a tolerance is
// dropped without refusing the time itself.
TEST(ServerTimeMathTest, TimeAnswersParseOrFailWithTheirText) {
  const DateTime t0(2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Utc);
  // A whole second, so the number is even. Halves round to the even neighbour: ms + 0.5 goes down
  // to ms, while ms + 1.5 goes up to ms + 2.
  const std::int64_t ms = t0.ToUnixMilliseconds();
  const auto msText = std::to_string(ms);
  const struct {
    std::string json;
    std::optional<DateTime> utc;  // none: fails with `error`
    // None unless the answer has a positive number: 0, -5 and the text "3" give none, and 1.9 is
    // cut to 1.
    std::optional<std::int32_t> tolerance;
    std::string error;
  } cases[] = {
      {"{\"unixTimeMs\":" + msText + "}", t0, std::nullopt, ""},
      {"{\"unixTimeMs\":" + msText + ".5}", t0, std::nullopt, ""},  // half to the even millisecond
      {"{\"unixTimeMs\":" + std::to_string(ms + 1) + ".5}", t0.AddMilliseconds(2), std::nullopt, ""},
      {"{\"unixTimeMs\":\"" + msText + "\",\"utc\":\"2026-03-10T12:00:05Z\"}", t0.AddSeconds(5), std::nullopt,
       ""},
      {R"({"utc":"2026-03-10T12:00:00"})", t0, std::nullopt, ""},
      {R"({"utc":"2026-03-10T15:00:00+03:00"})", t0, std::nullopt, ""},
      {"{\"unixTimeMs\":" + msText + ",\"toleranceSeconds\":0}", t0, std::nullopt, ""},
      {"{\"unixTimeMs\":" + msText + ",\"toleranceSeconds\":-5}", t0, std::nullopt, ""},
      {"{\"unixTimeMs\":" + msText + ",\"toleranceSeconds\":1.9}", t0, 1, ""},
      {"{\"unixTimeMs\":" + msText + ",\"toleranceSeconds\":\"3\"}", t0, std::nullopt, ""},
      {"{\"unixTimeMs\":" + msText + ",\"toleranceSeconds\":90}", t0, 90, ""},
      {R"({"utc":"2019-12-31T23:59:59Z"})", std::nullopt, std::nullopt,
       "server time out of range: 2019-12-31T23:59:59.0000000Z"},
      {R"({"utc":"2101-01-01T00:00:00Z"})", std::nullopt, std::nullopt,
       "server time out of range: 2101-01-01T00:00:00.0000000Z"},
      {R"({"unixTimeMs":1e300})", std::nullopt, std::nullopt, "unixTimeMs out of range"},
      {R"({"utc":"yesterday"})", std::nullopt, std::nullopt, "utc unparsable"},
      {R"({"utc":5})", std::nullopt, std::nullopt, "no server time"},
      {"{}", std::nullopt, std::nullopt, "no server time"},
      {"[1]", std::nullopt, std::nullopt, "not an object"},
      {"null", std::nullopt, std::nullopt, "not an object"},
      {" \n ", std::nullopt, std::nullopt, "empty body"},
  };
  for (const auto& c : cases) {
    // Created anew for each case, so a tolerance cannot carry over from the one before.
    ServerTimeSnapshot snapshot;
    std::string error;
    const bool ok = ServerTimeMath::TryParseTime(c.json, snapshot, error);
    EXPECT_EQ(ok, c.utc.has_value()) << c.json << " -> " << error;
    if (c.utc) {
      EXPECT_EQ(Iso(snapshot.ServerUtc), Iso(*c.utc)) << c.json;
      // The text comparison covers the moment; this also requires the kind to be UTC for inputs
      // with an offset or without a zone.
      EXPECT_EQ(snapshot.ServerUtc.Kind(), DateTimeKind::Utc) << c.json;
      EXPECT_EQ(snapshot.ToleranceSeconds, c.tolerance) << c.json;
    } else {
      EXPECT_EQ(error, c.error) << c.json;
    }
  }
  ServerTimeSnapshot snapshot;
  std::string error;
  EXPECT_FALSE(ServerTimeMath::TryParseTime("{oops", snapshot, error));
  // What follows the prefix is the JSON reader's own message, so only the start is compared.
  EXPECT_EQ(error.rfind("bad json: ", 0), 0u) << error;
}

// Joins the real endpoint, clock and transport with a fake client. Settings and session are shared
// with the transport, so a test can change them between two calls and the next call uses the new
// values.
class TransportTest : public ::testing::Test {
 protected:
  TransportTest() {
    settings->_baseUrl = "https://meta.example";
    fake->On(Method::Post, "https://meta.example/api/v1/time/check", FakeAnswer::Status(200, "{}"));
  }
  template <class T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  testing_support::Harness h;
  std::shared_ptr<ServerTimeSettings> settings = std::make_shared<ServerTimeSettings>();
  std::shared_ptr<FixedSession> session = std::make_shared<FixedSession>();
  std::shared_ptr<sdk::http::FakeHttpClient> fake = std::make_shared<sdk::http::FakeHttpClient>();
  // Last of the members because it is built from the ones above it.
  ServerTimeHttpTransport transport{std::make_shared<ServerTimeEndpoint>(settings, session),
                                    std::make_shared<StopwatchMonotonicClock>(), settings, fake};
};

// The status follows the HTTP code and not the body: the same body with inSync true gives InSync
// for 200, Drift for 409 and BadData for 400. Data is read for these three codes, and for 500 it
// is left out even though the body is valid.
TEST_F(TransportTest, TheCheckAnswerIsJudgedByItsHttpCode) {
  // The message is an object here, and the result keeps it as JSON text.
  const std::string served = R"({"serverUnixTimeMs":1773144000000,"inSync":true,"driftSeconds":-2.5,
      "toleranceSeconds":30,"code":"CLOCK","message":{"k":1}})";
  const struct {
    sdk::http::FakeAnswer answer;
    EServerTimeCheckStatus status;
    bool hasData;
    std::optional<std::string> error;
  } cases[] = {
      {FakeAnswer::Status(200, served), EServerTimeCheckStatus::InSync, true, std::nullopt},
      {FakeAnswer::Status(409, served), EServerTimeCheckStatus::Drift, true, std::nullopt},
      {FakeAnswer::Status(400, served), EServerTimeCheckStatus::BadData, true, std::nullopt},
      {FakeAnswer::Status(404, ""), EServerTimeCheckStatus::NotFound, false, "HTTP/1.1 404 Not Found"},
      {FakeAnswer::Status(500, served), EServerTimeCheckStatus::Failed, false,
       "HTTP/1.1 500 Internal Server Error"},
      {FakeAnswer::Failure(sdk::http::ResultKind::ConnectionError, "Request timeout"),
       EServerTimeCheckStatus::Failed, false, "Request timeout"},
      {FakeAnswer::Status(200, R"({"inSync":true})"), EServerTimeCheckStatus::Failed, false,
       "no server time"},
  };
  for (const auto& c : cases) {
    fake->ClearRoutes();
    // Emptied for each case so that the count of one below also shows that a failure is not
    // retried.
    fake->ClearRequests();
    fake->On(Method::Post, "https://meta.example/api/v1/time/check", c.answer);
    const ServerTimeCheckResult r = Await(transport.CheckAsync(1773144001234, {}));
    SCOPED_TRACE(c.answer.status);
    EXPECT_EQ(r.Status, c.status);
    EXPECT_EQ(r.HasData(), c.hasData);
    EXPECT_EQ(r.Error, c.error);
    // A scripted connection failure has no HTTP answer, so its code must be 0.
    EXPECT_EQ(r.HttpCode, c.answer.kind ? 0 : c.answer.status);
    if (c.hasData) {
      // Taken from the body as served, so it stays true even where the status says Drift.
      EXPECT_TRUE(r.Data.InSync);
      EXPECT_DOUBLE_EQ(r.Data.DriftSeconds, -2.5);
      EXPECT_EQ(r.Data.ToleranceSeconds, 30);
      EXPECT_EQ(r.Data.Code, "CLOCK");
      EXPECT_EQ(r.Data.Message, R"({"k":1})");
      EXPECT_EQ(r.Data.ServerUtc.ToUnixMilliseconds(), 1773144000000);
    }
    ASSERT_EQ(fake->Requests().size(), 1u);
    const sdk::http::Request sent = fake->Requests()[0];
    EXPECT_EQ(sent.body, R"({"clientUnixTimeMs":1773144001234})");
    // No Authorization header: the time check is sent without a token.
    EXPECT_EQ(sent.headers, (sdk::http::Headers{{"Content-Type", "application/json"},
                                                {"Accept", "application/json"},
                                                {"X-Client-Version", engine::Application::Version()}}));
    EXPECT_DOUBLE_EQ(sent.timeoutSeconds, 5);
  }
}

// One transport makes all the calls, first with the settings' base, then with no base, then with
// the session's.
TEST_F(TransportTest, TheTimeRequestNeedsAMetaUrlAndTellsA404FromOtherFailures) {
  // The three answers are used up in order by the three requests below; the first arrives 0.25 s
  // late so that the time stamps have something to measure.
  fake->On(Method::Get, "https://meta.example/api/v1/time",
           std::vector<FakeAnswer>{FakeAnswer::Status(200, R"({"unixTimeMs":1773144000000})").After(0.25),
                                   FakeAnswer::Status(404, ""), FakeAnswer::Status(200, "<html>")});
  const ServerTimeResult ok = Await(transport.GetTimeAsync({}));
  ASSERT_TRUE(ok.IsSuccess()) << ok.Error.value_or("");
  EXPECT_EQ(ok.HttpCode, 200);
  EXPECT_EQ(ok.Snapshot.ServerUtc.ToUnixMilliseconds(), 1773144000000);
  EXPECT_GE((ok.MonotonicReceived - ok.MonotonicSent).TotalSeconds(), 0.25) << "the RTT spans the exchange";
  EXPECT_EQ(fake->Requests()[0].headers,
            (sdk::http::Headers{{"Accept", "application/json"},
                                {"X-Client-Version", engine::Application::Version()}}));
  const ServerTimeResult gone = Await(transport.GetTimeAsync({}));
  EXPECT_EQ(gone.Status, EServerTimeRequestStatus::NotFound);
  EXPECT_EQ(gone.HttpCode, 404);
  const ServerTimeResult html = Await(transport.GetTimeAsync({}));
  EXPECT_EQ(html.Status, EServerTimeRequestStatus::Failed);
  // A status of 200 is not enough: a page that is not JSON fails with the parser's text.
  EXPECT_EQ(html.Error.value_or("").rfind("bad json: ", 0), 0u);
  // A failed request carries no time stamps, so they must not be used for a round trip unless
  // IsSuccess holds.
  EXPECT_EQ(html.MonotonicSent, engine::TimeSpan::Zero());

  // No base URL and no session: nothing is sent.
  settings->_baseUrl.clear();
  // Drops the three requests made so far, so that the count below shows whether either of the next
  // two calls was sent.
  fake->ClearRequests();
  const ServerTimeResult none = Await(transport.GetTimeAsync({}));
  EXPECT_EQ(none.Status, EServerTimeRequestStatus::Failed);
  EXPECT_EQ(none.HttpCode, 0);
  EXPECT_EQ(none.Error, "No meta url");
  // The check goes through the same base lookup as the time request and ends with the same text.
  EXPECT_EQ(Await(transport.CheckAsync(1, {})).Error, "No meta url");
  EXPECT_EQ(fake->Count(), 0u);
  // A signed-in session's meta server serves instead.
  session->metaUrl = "wss://session.example:9000/ignored";
  // The session's wss address becomes https, keeps its port and loses its path before the time
  // route is added.
  fake->On(Method::Get, "https://session.example:9000/api/v1/time",
           FakeAnswer::Status(200, R"({"utc":"2026-03-10T12:00:00Z"})"));
  EXPECT_TRUE(Await(transport.GetTimeAsync({})).IsSuccess());
}

}  // namespace meta_http_tests
