/*
 * Checks the sign-in exchange with the auth server, from the bytes of the request to the error
 * texts and log lines it leaves. The resolve tests give a fake HTTP client a scripted answer, run
 * the returned task under the harness and compare the parsed answer or exception text, the request
 * sent and the captured log. The other tests cover the quoting of log values, the session with its
 * change event and token expiry, the fake development player and the host chosen per environment.
 * Host, session, build flag and settings are static state, so tests that change them clear them
 * again before they end.
 */
#include "backend/auth/AuthServerClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/auth/FakeQuvixPlayer.h"
#include "backend/auth/ServerEndpoints.h"
#include "backend/auth/ServerSession.h"
#include "backend/auth/ServerSessionInfo.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/FakeHttpClient.h"
#include "tests/support/Harness.h"

namespace auth_server_client_tests {

using sdk::http::FakeAnswer;
using sdk::http::Method;

// Has no trailing slash, since the tests join it directly with paths that begin with one.
constexpr const char* kHost = "https://auth.example";
// Planted as the connect token in the answers and then searched for in logs and error texts, so it
// must not occur in any expected text.
constexpr const char* kSecret = "tok-SECRET-123";

// Members are built in declaration order: the log capture comes after the harness, so lines
// written while the harness is being built are not part of what a test compares.
class AuthServerClientTest : public ::testing::Test {
 protected:
  // The host is static, so it is set before each test body and emptied afterwards; otherwise the
  // next test in the process would inherit it.
  AuthServerClientTest() { ServerEndpoints::SetHost(kHost); }
  ~AuthServerClientTest() override { ServerEndpoints::SetHost(""); }

  // The quotes and Cyrillic letters in the name exercise the JSON escaping, and the unset photo
  // shows how an absent member is written.
  YandexAuthRequest Yandex() const {
    YandexAuthRequest r;
    r.Auth = true;
    r.Id = "ya-player-77";
    r.Name = "Игрок \"Вася\"";
    r.Photo = std::nullopt;
    r.ClientVersion = "1.2.3";
    return r;
  }
  // Runs the resolve to its end; the error text, or empty on success.
  template <class T>
  std::string Outcome(engine::Task<T> task, std::optional<T>* result = nullptr) {
    // An expectation that fails here does not leave the function, because a function that returns
    // a value cannot use the ASSERT form.
    EXPECT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
    if (task.Status() == engine::TaskStatus::Succeeded) {
      // Written on success only; after a failure the caller's variable keeps what it held before.
      if (result) *result = task.Result();
      return "";
    }
    // Reading the result of a failed task throws its stored exception. The handler for
    // AuthServerException stands first so that its own prefix is used rather than the general one.
    try {
      (void)task.Result();
    } catch (const AuthServerException& e) {
      return std::string("AuthServerException: ") + e.what();
    } catch (const std::exception& e) {
      return std::string("other: ") + e.what();
    }
    // Reached when the task did not succeed and yet its result threw nothing; this text matches
    // none of the expected outcomes, so the calling test fails.
    return "?";
  }
  // Looks at what the capture holds at that moment, so it has to run after the calls it is meant
  // to cover and before a Clear.
  void ExpectNoSecretLogged() const {
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
  }

  testing_support::Harness h;
  engine::LogCapture log;
  sdk::http::FakeHttpClient fake;
};

// Pins one successful resolve for each kind of player. Body, headers and log are compared whole,
// so a reordered member or an additional log line fails the test.
TEST_F(AuthServerClientTest, TheRequestCarriesItsMembersInOrderAndTheHeaders) {
  // The route is the method plus the full URL, which also checks the path the client builds from
  // the host.
  fake.On(
      Method::Post, std::string(kHost) + "/api/auth/yandex/resolve",
      FakeAnswer::Status(200, R"({"uuid":"u-1","userId":"ya","meta":{"server":"m1","url":"https://m1.example",
            "version":"7"},"connectToken":")" +
                                  std::string(kSecret) + R"(","connectTokenExpiresInSeconds":600})"));
  std::optional<AuthResolveResponse> read;
  EXPECT_EQ(Outcome(AuthServerClient::ResolveYandexAsync(fake, Yandex(), {}), &read), "");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Uuid, "u-1");
  EXPECT_EQ(read->Meta->Url, "https://m1.example");
  EXPECT_EQ(read->ConnectToken, kSecret);
  EXPECT_EQ(read->ConnectTokenExpiresInSeconds, 600);

  const sdk::http::Request sent = fake.Requests().at(0);
  // Compared as text, not as parsed JSON: the member order counts, the null photo is written
  // rather than left out, quotes in the name are escaped and the Cyrillic letters stay as they
  // are.
  EXPECT_EQ(
      sent.body,
      R"({"auth":true,"id":"ya-player-77","name":"Игрок \"Вася\"","photo":null,"clientVersion":"1.2.3"})");
  EXPECT_EQ(sent.headers, (sdk::http::Headers{{"Content-Type", "application/json"},
                                              {"Accept", "application/json"},
                                              {"X-Client-Version", "1.2.3"}}));
  EXPECT_DOUBLE_EQ(sent.timeoutSeconds, 30);
  // The Yandex resolve logs its request without the name and photo and with the id hashed, and its answer
  // with the token redacted.
  const std::string hash = AuthServerClient::ShortHash("ya-player-77");
  // The expected log line below is built with this same hash, so the test fixes its length and its
  // use but not its exact characters.
  EXPECT_EQ(hash.size(), 8u);
  // Exactly two lines, one on entry and one on exit. Double quotes inside a body become single
  // ones, so the double quotes around the body still mark where it ends.
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "[AuthServerClient] PostResolveAsync: enter url=https://auth.example/api/auth/yandex/resolve "
                "clientVersion=\"1.2.3\" body=\"{'auth':true,'id':'" +
                    hash + "','clientVersion':'1.2.3'}\"",
                "[AuthServerClient] PostResolveAsync: exit code=200 body=\"{'uuid':'u-1','userId':'ya',"
                "'meta':{'server':'m1','url':'https://m1.example','version':'7'},'connectToken':'redacted',"
                "'connectTokenExpiresInSeconds':600}\""}));

  // The user id and game token are left unset and must appear as null in the body.
  QuvixAuthRequest quvix;
  quvix.GameUid = "g";
  quvix.Guest = true;
  quvix.ClientVersion = "1.2.3";
  fake.On(Method::Post, std::string(kHost) + "/api/auth/quvix/resolve",
          FakeAnswer::Status(200, R"({"uuid":"u-2"})"));
  // The two lines of the Yandex resolve are still captured; without this the emptiness check below
  // would fail.
  log.Clear();
  EXPECT_EQ(Outcome(AuthServerClient::ResolveQuvixAsync(fake, quvix, {}), &read), "");
  // Index 1, because the fake still holds the Yandex request at index 0.
  EXPECT_EQ(fake.Requests().at(1).body,
            R"({"gameUid":"g","userId":null,"gameToken":null,"guest":true,"clientVersion":"1.2.3"})");
  EXPECT_TRUE(log.Lines().empty()) << "a Quvix resolve logs nothing";
}

// Each case gives the same route another bad answer. The exception texts carry the answer's body,
// which is why the token must be gone from them as well as from the log.
TEST_F(AuthServerClientTest, FailuresEndInTheirTextsWithTheTokenRedactedEverywhere) {
  const std::string route = std::string(kHost) + "/api/auth/yandex/resolve";
  // The spaces around the colon are deliberate input: the expected text has none, so a JSON body
  // is read, changed and written again instead of being patched in place.
  const std::string leaky = R"({"error":"bad","connectToken" : ")" + std::string(kSecret) + R"("})";
  const struct {
    FakeAnswer answer;
    // The expected start of the text. A bare "other: " means that the rest is the JSON reader's
    // own wording, which is not compared.
    std::string outcome;
  } cases[] = {
      {FakeAnswer::Status(200, "{}"), "AuthServerException: Malformed auth response: {}"},
      {FakeAnswer::Status(200, ""), "AuthServerException: Malformed auth response: "},
      {FakeAnswer::Status(200, "[1]"), "AuthServerException: Malformed auth response: [1]"},
      {FakeAnswer::Status(200, R"({"uuid":"","connectToken":")" + std::string(kSecret) + "\"}"),
       R"(AuthServerException: Malformed auth response: {"uuid":"","connectToken":"redacted"})"},
      {FakeAnswer::Status(500, leaky),
       "AuthServerException: HTTP 500 HTTP/1.1 500 Internal Server Error: "
       R"({"error":"bad","connectToken":"redacted"})"},
      {FakeAnswer::Status(200, "<html>" + std::string("\"connectToken\":\"") + kSecret + "\""),
       "other: "},  // not JSON: the reader's error
      {FakeAnswer::Failure(sdk::http::ResultKind::ConnectionError, "Cannot resolve destination host"),
       "other: Cannot resolve destination host"},
  };
  for (const auto& c : cases) {
    // All cases use one route, so the answer of the case before is removed first.
    fake.ClearRoutes();
    fake.On(Method::Post, route, c.answer);
    const std::string outcome = Outcome(AuthServerClient::ResolveYandexAsync(fake, Yandex(), {}));
    // Only the kind of failure is pinned here, along with the absence of the token: the answer is
    // an HTML fragment that contains it, and the reader's message must not quote it.
    if (c.outcome == "other: ") {
      EXPECT_EQ(outcome.rfind("other: ", 0), 0u) << outcome;
      EXPECT_EQ(outcome.find(kSecret), std::string::npos) << outcome;
    } else {
      // rfind with position 0 tests for a prefix, so text after the expected part does not matter.
      EXPECT_EQ(outcome.rfind(c.outcome, 0), 0u) << outcome;
    }
  }
  // The log is not cleared between cases, so these checks find the lines of cases that ran
  // earlier. This one belongs to the answer with an empty body, which has no uuid at all.
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[AuthServerClient] PostResolveAsync: branch=malformed uuid=null body=empty"));
  // An empty uuid is refused like a missing one, but the log tells the two apart: "empty" here,
  // "null" above.
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "[AuthServerClient] PostResolveAsync: branch=malformed uuid=empty body=\"{'uuid':'',"
                   "'connectToken':'redacted'}\""));
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "[AuthServerClient] PostResolveAsync: branch=httpFailed code=500 error=\"HTTP/1.1 500 "
                   "Internal Server Error\" body=\"{'error':'bad','connectToken':'redacted'}\""))
      << log.Dump();
  // Runs after the whole loop and so covers the lines of every case.
  ExpectNoSecretLogged();
  // Text that is not JSON is redacted by its pattern, the rest left as it is.
  EXPECT_EQ(AuthServerClient::RedactConnectToken("x \"connectToken\" :  \"abc\" y"),
            "x \"connectToken\" :  \"redacted\" y");
  // Absent and empty texts come back as they were, so a log line can still tell them apart.
  EXPECT_EQ(AuthServerClient::RedactConnectToken(std::nullopt), std::nullopt);
  EXPECT_EQ(AuthServerClient::RedactConnectToken(""), "");
  // The inner spaces survive, which shows that JSON without a token is not rewritten, unlike the
  // body with one above.
  EXPECT_EQ(AuthServerClient::RedactConnectToken(R"({ "a" : 1 })"), R"({ "a" : 1 })")
      << "no token: unchanged";
}

// An absent value and an empty one become bare words, without quotes around them.
TEST(AuthServerClientQuoteTest, QuoteMarksAbsenceEmptinessAndKeepsOneLine) {
  EXPECT_EQ(AuthServerClient::Quote(std::nullopt), "null");
  EXPECT_EQ(AuthServerClient::Quote(""), "empty");
  // Carriage return and line feed are replaced one by one, which gives two spaces between a and b;
  // inner double quotes turn into single ones.
  EXPECT_EQ(AuthServerClient::Quote("a\r\nb \"c\""), "\"a  b 'c'\"");
}

// The session is static while ServerSessionInfo is a view of it: the test subscribes through the
// view, changes the session directly and expects the view to follow.
TEST(ServerSessionTest, SetAndClearRaiseChangedOnceAndTheTokenExpiresByTheDeviceClock) {
  // Clears whatever an earlier test in this process may have left in the static session.
  ServerSession::Testing::Reset();
  testing_support::Harness h;
  ServerSessionInfo info;
  // With no session at all the token counts as expired.
  EXPECT_TRUE(ServerSession::ConnectTokenExpired());
  EXPECT_EQ(info.MetaUrl(), std::nullopt);
  int changes = 0;
  const auto token = info.Changed().Subscribe([&] { ++changes; });

  AuthResolveResponse answer;
  answer.Uuid = "u";
  answer.Meta = MetaServerInfo{std::nullopt, "https://meta.example", std::nullopt};
  answer.ConnectToken = "t";
  answer.ConnectTokenExpiresInSeconds = 0;
  ServerSession::Set(answer);
  // One notification per Set, although several fields change at once.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(ServerSession::IsAuthorized());
  EXPECT_TRUE(ServerSession::ConnectTokenExpired()) << "a 0 s lifetime is expired at once";
  EXPECT_EQ(info.MetaUrl(), "https://meta.example");

  answer.ConnectTokenExpiresInSeconds = 60;
  ServerSession::Set(answer);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(ServerSession::ConnectTokenExpired());
  // Traces the limit of a 60 s token: after 59 s it is still valid, and one second later, at
  // exactly 60 s, it has expired.
  h.JumpWallClock(59);
  EXPECT_FALSE(ServerSession::ConnectTokenExpired());
  h.JumpWallClock(1);
  EXPECT_TRUE(ServerSession::ConnectTokenExpired());

  ServerSession::Clear();
  // Clearing notifies as well, so a listener also learns of a sign-out.
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(ServerSession::IsAuthorized());
  EXPECT_EQ(ServerSession::Uuid(), std::nullopt);
  EXPECT_EQ(ServerSession::ConnectTokenExpiresAtUtc(), engine::DateTime::MinValue());
  info.Changed().Unsubscribe(token);
  ServerSession::Set(answer);
  EXPECT_EQ(changes, 3) << "removed through the view";
  // The Set just above left a session behind; this keeps it from reaching the next test.
  ServerSession::Testing::Reset();
}

// Host and settings stay the same for both halves; only the development flag changes, so it alone
// accounts for the different answers.
TEST(FakeQuvixPlayerTest, ExistsInDevelopmentBuildsOnly) {
  sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(
      engine::json::Parse(R"({"backend":{"authHost":{"Dev":"https://auth.dev.example"}}})")));
  ServerEndpoints::SetHost("https://auth.dev.example");
  engine::Application::Testing::SetDevelopmentBuild(true);
  const auto request = FakeQuvixPlayer::CreateRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->GameUid, "fake-quvix-game-uid");
  EXPECT_EQ(request->UserId, "fake-quvix-user-id");
  EXPECT_FALSE(request->Guest);
  EXPECT_EQ(request->ClientVersion, engine::Application::Version());
  engine::Application::Testing::SetDevelopmentBuild(false);
  // Created after the first request, so the count below covers the refused one only.
  engine::LogCapture log;
  EXPECT_EQ(FakeQuvixPlayer::CreateRequest(), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
  // Undoes the three static changes of this test: build flag, host and settings.
  engine::Application::Testing::Reset();
  ServerEndpoints::SetHost("");
  sdk::SdkSettings::SetCurrent(nullptr);
}

TEST(ServerEndpointsTest, TheHostIsTheEnvironmentsOwn) {
  const auto settings = sdk::SdkSettings::FromJson(
      engine::json::Parse(R"({"backend":{"authHost":{"Dev":"https://auth.dev.example/","Prod":""}}})"));
  ServerEndpoints::Configure(*settings, EBuildEnvironment::Dev);
  // The configured host ends in a slash, yet the URL has a single one before the path.
  EXPECT_EQ(ServerEndpoints::YandexResolveUrl(), "https://auth.dev.example/api/auth/yandex/resolve");
  EXPECT_EQ(ServerEndpoints::QuvixResolveUrl(), "https://auth.dev.example/api/auth/quvix/resolve");
  ServerEndpoints::Configure(*settings, EBuildEnvironment::Prod);
  // An empty entry empties the host; the Dev host set just before does not stay in use.
  EXPECT_EQ(ServerEndpoints::Host(), "");
}

}  // namespace auth_server_client_tests
