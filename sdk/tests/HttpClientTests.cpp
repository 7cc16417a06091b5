/*
 * Runs LocalHttpClient against servers on the loopback interface and checks what callers get:
 * result kinds, fixed error texts, headers, bodies, and the limits on time and size. A typical
 * test registers answers on the fake server, sends a request and pumps harness frames in real time
 * until the task completes, because the transfer runs on a network thread and its answer is handed
 * over in a main-thread frame. Refusals before any transfer, such as offline mode or an insecure
 * url, complete inside Send. The offline switch and the build flag are static, so the fixture
 * resets them after each test.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/MainThread.h"
#include "engine/task/Tasks.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/LocalHttpClient.h"
#include "sdk/http/Network.h"
#include "sdk/tests/HttpTestSupport.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/FakeJsonServer.h"

namespace http_client_tests {

using sdk::http::LocalHttpClient;
using sdk::http::Method;
using sdk::http::Network;
using sdk::http::Request;
using sdk::http::RequestError;
using sdk::http::Response;
using sdk::http::ResultKind;
using sdk_http_tests::PumpFor;
using sdk_http_tests::PumpUntil;
using testing::ElementsAre;
using testing::Pair;
using testing_support::FakeJsonServer;
using testing_support::ServerAnswer;

class HttpClient : public testing::Test {
 protected:
  void SetUp() override {
    h.Boot();
    server.Start();
  }
  void TearDown() override {
    // Both settings are process-wide: a test that leaves the client offline or the development
    // flag off would otherwise disturb the tests after it.
    Network::SetOffline(false);
    engine::Application::Testing::Reset();
  }

  // Sends and pumps frames until the task ends; waiting without frames would not finish, as the
  // answer is delivered in one. EXPECT is used since an ASSERT can't stand in a function that
  // returns a value.
  Response Run(Request request, engine::CancellationToken token = {}) {
    auto task = client.Send(std::move(request), token);
    EXPECT_TRUE(PumpUntil(h, [&] { return task.IsCompleted(); })) << "no answer in time";
    return task.Result();
  }
  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

  // Members are destroyed in reverse order, so the client goes before the server it talks to, and
  // the harness last.
  testing_support::Harness h;
  FakeJsonServer server;
  LocalHttpClient client;
};

TEST_F(HttpClient, ClassifiesAnswersAndKeepsStatusAndBodyOnErrorStatuses) {
  struct Case {
    int status;
    ResultKind kind;
    const char* error;
  };
  const Case cases[] = {
      {200, ResultKind::Success, ""},
      {204, ResultKind::Success, ""},
      {304, ResultKind::ProtocolError, "HTTP/1.1 304 Not Modified"},
      {401, ResultKind::ProtocolError, "HTTP/1.1 401 Unauthorized"},
      {404, ResultKind::ProtocolError, "HTTP/1.1 404 Not Found"},
      {413, ResultKind::ProtocolError, "HTTP/1.1 413 Payload Too Large"},
      {503, ResultKind::ProtocolError, "HTTP/1.1 503 Service Unavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // HTTP allows no body with 204 and 304, so these two expect an empty one.
    const std::string body =
        (c.status == 204 || c.status == 304) ? "" : R"({"code":)" + std::to_string(c.status) + "}";
    const auto path = "/s" + std::to_string(c.status);
    server.On("GET", path, ServerAnswer::Json(c.status, body).Header("X-Trace", "t1"));
    const auto response = Run(Request::Get(Url(path)));
    EXPECT_EQ(response.kind, c.kind);
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.error, c.error);
    EXPECT_EQ(response.Header("x-trace"), "t1");
  }
}

TEST_F(HttpClient, SendsMethodHeadersAndBodyAsGiven) {
  server.On("POST", "/echo", ServerAnswer::Json(200, "{}"));
  server.On("GET", "/head", ServerAnswer::Json(200, "ignored body"));
  // The length is given because the body holds a zero byte: 7 characters of JSON, the zero and
  // 0xff make 9. Built from the literal alone, the string would end at the zero and the test would
  // not cover binary bodies.
  const std::string body = std::string("{\"a\":1}\0\xff", 9);
  auto post = Request::Post(Url("/echo"), body);
  post.Header("X-Order", "1").Header("Authorization", "Bearer abc");
  EXPECT_TRUE(Run(post).IsSuccess());
  // The route is registered for GET and also serves HEAD. A HEAD answer carries headers without a
  // body, so the registered text must not show up.
  const auto head = Run(Request::Head(Url("/head")));
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.body, "");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].body, body);
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer abc");
  EXPECT_EQ(requests[0].Header("X-Order"), "1");
  // The body goes as it is: no form type slipped in, no 100-continue.
  EXPECT_EQ(requests[0].Header("Content-Type"), "");
  EXPECT_EQ(requests[0].Header("Expect"), "");
  EXPECT_EQ(requests[1].method, "HEAD");
}

TEST_F(HttpClient, TimeoutCoversTheWholeRequest) {
  server.On("GET", "/slow", ServerAnswer::Json(200, "late").After(5));
  const auto started = std::chrono::steady_clock::now();
  const auto response = Run(Request::Get(Url("/slow")).Timeout(0.2));
  // Two seconds is far above the 0.2 time-out, which allows for a slow machine, and well below the
  // 5 second answer, so passing means the request was cut short.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_EQ(response.kind, ResultKind::ConnectionError);
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.error, "Request timeout");
}

TEST_F(HttpClient, FailuresWithoutAnAnswerAreConnectionErrorsWithTheirFixedTexts) {
  // Starting and stopping a server yields a port that was in use a moment ago and has no listener
  // now, so the connect fails.
  FakeJsonServer closed;
  closed.Start();
  const auto closedUrl = closed.BaseUrl() + "/x";
  closed.Stop();
  // A TLS handshake with a plain HTTP server fails: verification has nothing to accept.
  const auto plainPort = std::to_string(server.Port());
  struct Case {
    std::string url;
    const char* error;
  };
  for (const auto& c : {Case{closedUrl, "Cannot connect to destination host"},
                        Case{"https://127.0.0.1:" + plainPort + "/x", "Unable to complete SSL connection"}}) {
    SCOPED_TRACE(c.url);
    const auto response = Run(Request::Get(c.url).Timeout(2));
    EXPECT_EQ(response.kind, ResultKind::ConnectionError);
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.error, c.error);
  }
}

TEST_F(HttpClient, CancellingAbortsTheTransferAndEndsWithOperationCanceled) {
  server.On("GET", "/slow", ServerAnswer::Json(200, "late").After(5));
  engine::CancellationTokenSource cts;
  auto task = client.Send(Request::Get(Url("/slow")), cts.Token());
  // Waits until the server has the request and the client counts it as in flight, so Cancel hits a
  // running transfer and not one still queued.
  ASSERT_TRUE(PumpUntil(h, [&] { return server.RequestCount() == 1 && LocalHttpClient::InFlight() == 1; }));
  cts.Cancel();
  // Cancelled on the main thread: the task ends inside Cancel().
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_THROW(task.Result(), engine::OperationCanceled);
  // The task has ended already, but the transfer may be dropped a little later, so the count is
  // pumped for instead of checked at once.
  EXPECT_TRUE(PumpUntil(h, [] { return LocalHttpClient::InFlight() == 0; }));

  // This token is already cancelled, so the task ends inside Send. The request does not reach the
  // server, as the count of exactly 2 after the next one confirms.
  auto already = client.Send(Request::Get(Url("/slow")), cts.Token());
  EXPECT_TRUE(already.IsCancelled());

  // Cancelled from another thread: the outcome is fixed there, the awaiters resume in a frame.
  engine::CancellationTokenSource fromWorker;
  auto other = client.Send(Request::Get(Url("/slow")), fromWorker.Token());
  ASSERT_TRUE(PumpUntil(h, [&] { return server.RequestCount() == 2; }));
  std::thread([&] { fromWorker.Cancel(); }).join();
  ASSERT_TRUE(PumpUntil(h, [&] { return other.IsCompleted(); }));
  EXPECT_TRUE(other.IsCancelled());
  EXPECT_TRUE(PumpUntil(h, [] { return LocalHttpClient::InFlight() == 0; }));
}

TEST_F(HttpClient, ShutdownStopsTheNetworkThreadAndTheNextRequestStartsItAgain) {
  server.On("GET", "/slow", ServerAnswer::Json(200, "late").After(5));
  server.On("GET", "/ok", ServerAnswer::Json(200, "yes"));
  auto dropped = client.Send(Request::Get(Url("/slow")));
  ASSERT_TRUE(PumpUntil(h, [&] { return LocalHttpClient::InFlight() == 1; }));
  const auto started = std::chrono::steady_clock::now();
  LocalHttpClient::Shutdown();
  // The answer is 5 seconds away, so returning within one shows that Shutdown aborts transfers
  // instead of waiting for them.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  EXPECT_EQ(LocalHttpClient::InFlight(), 0u);
  EXPECT_EQ(Run(Request::Get(Url("/ok"))).body, "yes");
}

TEST_F(HttpClient, CompletesOnTheMainThreadInAFrameNeverInsideSend) {
  server.On("GET", "/ok", ServerAnswer::Json(200, "fine"));
  std::vector<std::string> seen;
  auto task = client.Send(Request::Get(Url("/ok")));
  // The lambda captures nothing and takes the task and the list as parameters. Parameters are kept
  // in the coroutine frame, while captures would live in the lambda object, which is gone after
  // this statement although the coroutine is still suspended. The list is a reference, so seen
  // must outlive the awaiter.
  auto awaiter = [](engine::Task<Response> t, std::vector<std::string>& out) -> engine::Task<> {
    const auto response = co_await t;
    out.push_back(response.body + (engine::MainThread::IsMainThread() ? " on main" : " elsewhere"));
  }(task, seen);
  EXPECT_FALSE(task.IsCompleted());
  // The answer waits for a frame even when it arrived long ago.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(seen.empty());
  ASSERT_TRUE(PumpUntil(h, [&] { return awaiter.IsCompleted(); }));
  EXPECT_THAT(seen, ElementsAre("fine on main"));
}

TEST_F(HttpClient, ManyExchangesRunAtOnce) {
  server.On("GET", "/wait*", ServerAnswer::Json(200, "ok").After(0.5));
  std::vector<engine::Task<Response>> tasks;
  std::size_t mostInFlight = 0;
  // One request a frame: the fake server's listen queue is short, a burst of connects would be retried.
  for (int i = 0; i < 20; ++i) {
    tasks.push_back(client.Send(Request::Get(Url("/wait/" + std::to_string(i)))));
    PumpFor(h, 0.002);
    mostInFlight = std::max(mostInFlight, LocalHttpClient::InFlight());
  }
  ASSERT_TRUE(PumpUntil(h, [&] {
    mostInFlight = std::max(mostInFlight, LocalHttpClient::InFlight());
    for (const auto& t : tasks)
      if (!t.IsCompleted()) return false;
    return true;
  }));
  // The peak is sampled between frames, so asking for 16 out of 20 leaves room for a peak that
  // falls between two samples.
  EXPECT_GE(mostInFlight, 16u);
  for (const auto& t : tasks) EXPECT_TRUE(t.Result().IsSuccess());
}

TEST_F(HttpClient, ReportsDownloadProgressOnTheMainThread) {
  const std::string big(300'000, 'x');
  // Not a compressible type: progress counts the bytes on the wire.
  auto answer = ServerAnswer::Text(200, big);
  answer.contentType = "application/octet-stream";
  server.On("GET", "/big", answer);
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;
  bool offMain = false;
  auto request = Request::Get(Url("/big"));
  // The callback writes to locals by reference, which holds because they outlive the exchange that
  // Run waits for.
  request.onProgress = [&](std::int64_t received, std::int64_t total) {
    offMain |= !engine::MainThread::IsMainThread();
    progress.emplace_back(received, total);
  };
  const auto response = Run(request);
  EXPECT_EQ(response.body.size(), big.size());
  ASSERT_FALSE(progress.empty());
  EXPECT_FALSE(offMain);
  EXPECT_THAT(progress.back(), Pair(300'000, 300'000));
  // Equal neighbours are allowed: two reports may carry the same count, but it must not go down.
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i].first, progress[i - 1].first);
}

TEST_F(HttpClient, DecodesCompressedBodiesAndReportsBodiesThatFailToDecode) {
  const std::string text(50'000, 'y');
  // A long run of one letter in JSON is something the server compresses, so this covers a body
  // that needs decoding.
  server.On("GET", "/zipped", ServerAnswer::Json(200, "\"" + text + "\""));
  auto broken = ServerAnswer::Text(200, "this is not gzip");
  broken.contentType = "application/octet-stream";
  // The header promises gzip and the body is plain text, so decoding must fail. The octet-stream
  // type keeps the server from compressing it by itself.
  broken.Header("Content-Encoding", "gzip");
  server.On("GET", "/broken", broken);

  const auto zipped = Run(Request::Get(Url("/zipped")));
  // The Content-Encoding header stays on the response after decoding, so code that reads it must
  // not decode the body again.
  EXPECT_EQ(zipped.body, "\"" + text + "\"");
  // The server picks the encoding (gzip or brotli); the body arrives decoded either way.
  EXPECT_TRUE(zipped.Header("Content-Encoding").has_value());
  const auto failed = Run(Request::Get(Url("/broken")));
  EXPECT_EQ(failed.kind, ResultKind::DataProcessingError);
  EXPECT_EQ(failed.error, "Data processing error");
}

TEST_F(HttpClient, ABodyPastItsLimitEndsTheExchangeWithoutHoldingTheRest) {
  // Bytes the server does not compress, so each chunk arrives as sent.
  auto endless = ServerAnswer::Text(200, std::string(64 * 1024, 'z')).Endless();
  endless.contentType = "application/octet-stream";
  server.On("GET", "/endless", endless);
  server.On("GET", "/sized", ServerAnswer::Text(200, std::string(5000, 's')));
  sdk::http::HttpLimits limits;
  // 1 MiB is 1,048,576 bytes, or 16 chunks of 64 KiB; the next chunk would pass the limit. With a
  // request limit of 100,000 the second chunk is already too much, at 131,072.
  limits.maxBodyBytes = 1024 * 1024;
  LocalHttpClient limited(limits);
  struct Case {
    const char* path;
    std::int64_t requestMax;  // 0: the client's limit
    ResultKind kind;
    std::size_t bodySize;
  };
  // A body exactly as long as the limit passes: 5000 bytes succeed under 5000 and are refused
  // under 4999.
  const Case cases[] = {
      {"/endless", 0, ResultKind::DataProcessingError, 0},
      {"/endless", 100'000, ResultKind::DataProcessingError, 0},
      {"/sized", 4999, ResultKind::DataProcessingError, 0},  // refused by its declared length
      {"/sized", 5000, ResultKind::Success, 5000},
      {"/sized", 0, ResultKind::Success, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " " << c.requestMax);
    auto task = limited.Send(Request::Get(Url(c.path)).MaxBody(c.requestMax));
    ASSERT_TRUE(PumpUntil(
        h, [&] { return task.IsCompleted(); }, 10))
        << "the endless body was not stopped";
    const auto response = task.Result();
    EXPECT_EQ(response.kind, c.kind);
    const std::int64_t limit = c.requestMax > 0 ? c.requestMax : limits.maxBodyBytes;
    EXPECT_EQ(response.error, c.kind == ResultKind::Success
                                  ? ""
                                  : "response larger than " + std::to_string(limit) + " bytes");
    // A refused body comes back empty, not cut off at the limit, so a caller can't take a part for
    // the whole.
    EXPECT_EQ(response.body.size(), c.bodySize);
  }
}

TEST_F(HttpClient, ABodyWithoutALengthIsHeldToItsLimitAsItArrives) {
  // Chunked, so no declared length lets the client refuse it up front: only the bytes as they come tell.
  auto endless = ServerAnswer::Text(200, std::string(64 * 1024, 'n')).Endless();
  endless.contentType = "application/octet-stream";
  server.On("GET", "/stream", endless);
  // Not a power of two: a buffer grown by doubling alone would pass it.
  constexpr std::int64_t kLimit = 1'000'000;
  // The scope opens before Send so that it covers the whole exchange. Doubling from 524,288 would
  // ask for 1,048,576 bytes, more than the limit, and the check on Largest would notice.
  testing_support::LargestAllocationScope largest;
  auto task = client.Send(Request::Get(Url("/stream")).MaxBody(kLimit));
  ASSERT_TRUE(PumpUntil(
      h, [&] { return task.IsCompleted(); }, 10))
      << "the endless body was not stopped";
  const auto response = task.Result();
  EXPECT_TRUE(response.IsBodyTooLarge());
  EXPECT_EQ(response.error, "response larger than 1000000 bytes");
  EXPECT_TRUE(response.body.empty());
  // The body's buffer never held more than the limit (and its terminating zero).
  EXPECT_LE(largest.Largest(), static_cast<std::size_t>(kLimit) + 1);
  // The exchange ended at the request's limit, not at the client's own 64 MB: what the server got to send
  // is the limit and what the loopback socket buffers took.
  EXPECT_LT(server.StreamedBytes(), 24u * 1024 * 1024);
}

TEST_F(HttpClient, AServerThatNeverAnswersEndsAtTheLowSpeedLimit) {
  server.On("GET", "/silent", ServerAnswer::Json(200, "late").After(30));
  sdk::http::HttpLimits limits;
  // The request has no time-out of its own and the connection is accepted, so this one second is
  // what ends the exchange, long before the 30 second answer.
  limits.lowSpeedSeconds = 1;
  LocalHttpClient limited(limits);
  const auto started = std::chrono::steady_clock::now();
  auto task = limited.Send(Request::Get(Url("/silent")));
  ASSERT_TRUE(PumpUntil(
      h, [&] { return task.IsCompleted(); }, 10));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  EXPECT_EQ(task.Result().kind, ResultKind::ConnectionError);
  EXPECT_EQ(task.Result().error, "Request timeout");
}

// A peer on 127.0.0.1 that takes every connection at the TCP level, reads what comes and never sends a
// byte: no TLS handshake, no answer. Connections stay open until it stops.
class SilentTcpServer {
 public:
  // The port stays 0 in the zeroed address, so the system picks a free one, and getsockname reads
  // it back into the same structure. The acceptor starts last, since Accept uses the listener.
  SilentTcpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("SilentTcpServer: cannot listen");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  // Stops in a fixed order: wake the threads, join them, then close. The acceptor is joined before
  // the readers because it appends to readers_; after that the list no longer changes and needs no
  // lock. Descriptors are closed last, as a closed number could be given to another socket while a
  // reader still uses it.
  ~SilentTcpServer() {
    // Wakes the blocked accept and the readers.
    shutdown(listener_, SHUT_RDWR);
    {
      std::lock_guard lock(mutex_);
      // Set under the same lock as the shutdown of the known connections: one that Accept takes up
      // later is closed there and gets no reader, which nothing would wake.
      stopped_ = true;
      for (int fd : connections_) shutdown(fd, SHUT_RDWR);
    }
    acceptor_.join();
    for (auto& reader : readers_) reader.join();
    for (int fd : connections_) close(fd);
    close(listener_);
  }
  SilentTcpServer(const SilentTcpServer&) = delete;
  SilentTcpServer& operator=(const SilentTcpServer&) = delete;

  // The scheme changes what the client does, not the peer: with https it starts a handshake that
  // gets no reply.
  std::string Url(const char* scheme) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/silent";
  }

 private:
  void Accept() {
    for (;;) {
      const int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) return;
      // The lock covers the connection and its reader together, so the destructor finds both or
      // neither.
      std::lock_guard lock(mutex_);
      if (stopped_) {
        close(fd);
        return;
      }
      connections_.push_back(fd);
      // The descriptor is captured by value because the local is gone after this round. The reader
      // throws away what it reads, so the client can finish sending, and ends when the client
      // closes, an error occurs or the destructor shuts the socket down.
      readers_.emplace_back([fd] {
        char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
      });
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::mutex mutex_;
  bool stopped_ = false;
  std::vector<int> connections_;
  std::vector<std::thread> readers_;
};

TEST_F(HttpClient, EachTimeOutEndsAnExchangeWithAPeerThatAcceptsAndNeverAnswers) {
  SilentTcpServer peer;
  // Each case sets one limit short and leaves the others far past the wait below, so only that one can
  // end the exchange.
  constexpr double kFar = 120;
  struct Case {
    const char* name;
    const char* scheme;
    double connect;
    double lowSpeed;
    double total;  // the request's own; 0: none
  };
  const Case cases[] = {
      // Connecting includes the TLS handshake, which the peer never answers.
      {"connect time-out", "https", 0.5, kFar, 0},
      // The request goes out and no byte comes back.
      {"low-speed limit", "http", kFar, 1, 0},
      {"total time-out", "http", kFar, kFar, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sdk::http::HttpLimits limits;
    limits.connectTimeoutSeconds = c.connect;
    limits.lowSpeedSeconds = c.lowSpeed;
    LocalHttpClient limited(limits);
    auto task = limited.Send(Request::Get(peer.Url(c.scheme)).Timeout(c.total));
    ASSERT_TRUE(PumpUntil(
        h, [&] { return task.IsCompleted(); }, 20))
        << "the exchange was not ended by its limit";
    const auto response = task.Result();
    EXPECT_EQ(response.kind, ResultKind::ConnectionError);
    EXPECT_EQ(response.status, 0);
    // All three limits share one text, so the error does not tell which of them ended the
    // exchange.
    EXPECT_EQ(response.error, "Request timeout");
  }
}

TEST(HttpLimitsTest, SettingsGiveEachLimitOrItsDefault) {
  const auto defaults =
      sdk::http::HttpLimits::FromSettings(*sdk::SdkSettings::FromJson(nlohmann::json::object()));
  EXPECT_EQ(defaults.connectTimeoutSeconds, 15);
  EXPECT_EQ(defaults.lowSpeedBytesPerSecond, 1);
  EXPECT_EQ(defaults.lowSpeedSeconds, 30);
  EXPECT_EQ(defaults.maxBodyBytes, 64 * 1024 * 1024);
  // Each of the four values differs from its default, so a key that is not read shows up as the
  // default.
  const auto set =
      sdk::http::HttpLimits::FromSettings(*sdk::SdkSettings::FromJson({{"http",
                                                                        {{"connectTimeoutSeconds", 2.5},
                                                                         {"lowSpeedBytesPerSecond", 10},
                                                                         {"lowSpeedSeconds", 4},
                                                                         {"maxBodyBytes", 99}}}}));
  EXPECT_EQ(set.connectTimeoutSeconds, 2.5);
  EXPECT_EQ(set.lowSpeedBytesPerSecond, 10);
  EXPECT_EQ(set.lowSpeedSeconds, 4);
  EXPECT_EQ(set.maxBodyBytes, 99);
}

TEST_F(HttpClient, SendOrThrowRaisesForEveryUnsuccessfulResult) {
  server.On("GET", "/missing", ServerAnswer::Json(404, R"({"why":"gone"})"));
  server.On("GET", "/ok", ServerAnswer::Json(200, "yes"));
  // The failure does not leave SendOrThrow itself: it is kept in the task and thrown by Result.
  auto failed = client.SendOrThrow(Request::Get(Url("/missing")));
  ASSERT_TRUE(PumpUntil(h, [&] { return failed.IsCompleted(); }));
  try {
    failed.Result();
    ADD_FAILURE() << "no error";
  } catch (const RequestError& e) {
    EXPECT_EQ(e.Kind(), ResultKind::ProtocolError);
    EXPECT_EQ(e.Status(), 404);
    EXPECT_EQ(e.ErrorText(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(e.Body(), R"({"why":"gone"})");
  }
  auto ok = client.SendOrThrow(Request::Get(Url("/ok")));
  ASSERT_TRUE(PumpUntil(h, [&] { return ok.IsCompleted(); }));
  EXPECT_EQ(ok.Result().body, "yes");
}

TEST_F(HttpClient, InsecureUrlsAreRefusedOutsideDevelopmentBuilds) {
  // Plain http to other hosts is accepted in development builds, so the flag has to be off for the
  // refusal.
  engine::Application::Testing::SetDevelopmentBuild(false);
  engine::LogCapture capture;
  auto refused = client.Send(Request::Get("http://example.com/config?token=abc123"));
  // The task is complete without a frame: the refusal is decided inside Send.
  ASSERT_TRUE(refused.IsCompleted());
  EXPECT_EQ(refused.Result().kind, ResultKind::ConnectionError);
  EXPECT_EQ(refused.Result().error, "Insecure URL refused");
  EXPECT_FALSE(capture.ContainsPart("abc123"));

  // The loopback fake servers stay reachable.
  server.On("GET", "/ok", ServerAnswer::Json(200, "yes"));
  EXPECT_TRUE(Run(Request::Get(Url("/ok"))).IsSuccess());

  struct Case {
    const char* url;
    bool development;
    bool refused;
  };
  // Outside development builds http and ws to an ordinary host are refused, https and wss pass,
  // and plain http to a loopback host is let through. In a development build plain http to an
  // ordinary host passes too.
  for (const auto& c : {Case{"http://example.com/", false, true}, Case{"ws://example.com/", false, true},
                        Case{"https://example.com/", false, false}, Case{"wss://example.com/", false, false},
                        Case{"http://localhost:8080/", false, false}, Case{"http://127.0.0.1/", false, false},
                        Case{"http://example.com/", true, false}}) {
    SCOPED_TRACE(std::string(c.url) + (c.development ? " dev" : ""));
    engine::Application::Testing::SetDevelopmentBuild(c.development);
    EXPECT_EQ(Network::IsRefusedAsInsecure(c.url), c.refused);
  }
}

TEST_F(HttpClient, OfflineEndsEveryRequestAtOnceWithoutTouchingTheNetwork) {
  server.On("GET", "/ok", ServerAnswer::Json(200, "yes"));
  Network::SetOffline(true);
  EXPECT_FALSE(client.IsReachable());
  auto task = client.Send(Request::Get(Url("/ok")));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().kind, ResultKind::ConnectionError);
  EXPECT_EQ(task.Result().status, 0);
  // Gives a request sent by mistake a few frames to reach the server before the count is checked.
  h.RunFrames(3);
  EXPECT_EQ(server.RequestCount(), 0u);

  struct Case {
    bool setting;
    bool launch;
    bool offline;
  };
  // Either source turns offline on. The first case also has to undo the SetOffline(true) above, so
  // Configure must overwrite the current state and not just add to it.
  for (const auto& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    const auto settings = sdk::SdkSettings::FromJson({{"http", {{"offline", c.setting}}}});
    Network::Configure(*settings, c.launch);
    EXPECT_EQ(Network::IsOffline(), c.offline) << c.setting << c.launch;
    EXPECT_EQ(Network::IsReachable(), !c.offline);
  }
}

}  // namespace http_client_tests
