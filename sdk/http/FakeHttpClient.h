#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/http/Http.h"

namespace sdk::http {

// One scripted answer of the fake transport.
struct FakeAnswer {
  std::int64_t status = 200;
  std::string body;
  Headers headers;
  // Engine clock, real-time kind: a test's virtual clock drives it.
  double delaySeconds = 0;
  // ConnectionError or DataProcessingError answer with status 0 and `error` (else the kind's usual text);
  // Success and ProtocolError follow from the status.
  std::optional<ResultKind> kind;
  std::string error;
  // Never answers; only a cancel or the request's time-out end it.
  bool never = false;

  static FakeAnswer Status(std::int64_t status, std::string body = {}) {
    FakeAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
  }
  static FakeAnswer Failure(ResultKind kind, std::string error = {}) {
    FakeAnswer a;
    a.kind = kind;
    a.error = std::move(error);
    return a;
  }
  static FakeAnswer NoAnswer() {
    FakeAnswer a;
    a.never = true;
    return a;
  }
  FakeAnswer& After(double seconds) {
    delaySeconds = seconds;
    return *this;
  }
  FakeAnswer& Header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

// An in-memory transport for tests: a route table from method and URL pattern to answers, and a record of
// every request. A pattern is an exact URL, or a prefix ending in "*". Routes are tried in the order they
// were added; a route with several answers gives them in turn and then repeats its last. A request that
// matches no route ends as ConnectionError "Cannot connect to destination host". A delay longer than the
// request's time-out ends as ConnectionError "Request timeout" at the time-out. Main thread.
class FakeHttpClient final : public IHttpClient {
 public:
  FakeHttpClient& On(Method method, std::string pattern, FakeAnswer answer);
  FakeHttpClient& On(Method method, std::string pattern, std::vector<FakeAnswer> answers);
  void ClearRoutes();

  engine::Task<Response> Send(Request request, engine::CancellationToken token = {}) override;
  bool IsReachable() const override { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

  // Requests as sent (headers in order, bodies), oldest first; progress callbacks are not kept.
  std::vector<Request> Requests() const;
  std::size_t Count() const;
  // Requests whose URL matches `pattern` (same rules as the routes).
  std::size_t Count(Method method, std::string_view pattern) const;
  void ClearRequests();

  static bool Matches(std::string_view pattern, std::string_view url);

 private:
  struct Route {
    Method method;
    std::string pattern;
    std::deque<FakeAnswer> answers;
  };
  std::optional<FakeAnswer> Take(const Request& request);

  mutable std::mutex mutex_;
  std::vector<Route> routes_;
  std::vector<Request> requests_;
  bool reachable_ = true;
};

}  // namespace sdk::http
