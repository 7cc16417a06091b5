#pragma once

#include <atomic>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/FakeServer.h"

namespace testing_support {

// One scripted answer of FakeJsonServer.
struct ServerAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;
  // Real time before the answer is sent (cut short when the server stops).
  double delaySeconds = 0;
  // The body is sent again and again, chunked and without end, until the client hangs up.
  bool endless = false;

  static ServerAnswer Json(int status, std::string body) {
    ServerAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
  }
  static ServerAnswer Text(int status, std::string body) {
    ServerAnswer a = Json(status, std::move(body));
    a.contentType = "text/plain";
    return a;
  }
  ServerAnswer& Endless() {
    endless = true;
    return *this;
  }
  ServerAnswer& After(double seconds) {
    delaySeconds = seconds;
    return *this;
  }
  ServerAnswer& Header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

// A generic endpoint server with scripted answers (backend API, cloud functions, CDN, country look-up).
// Routes: method ("GET", "POST", "PUT", "DELETE"; HEAD is answered by the GET route, without body) and
// path, exact or a prefix ending in "*", tried in the order added. A route with several answers gives them
// in turn and then repeats its last. Unrouted requests get 404 {"error":"no route"}. Routes may be changed
// while the server runs.
class FakeJsonServer : public FakeServer {
 public:
  ~FakeJsonServer() override { Stop(); }
  FakeJsonServer& On(std::string method, std::string path, ServerAnswer answer);
  FakeJsonServer& On(std::string method, std::string path, std::vector<ServerAnswer> answers);
  void ClearRoutes();
  // Requests that reached the route's pattern so far.
  std::size_t Hits(const std::string& method, const std::string& path) const;
  // Body bytes handed to the connections of endless answers so far.
  std::size_t StreamedBytes() const { return streamedBytes_.load(); }

 protected:
  void Routes(httplib::Server& server) override;

 private:
  struct Route {
    std::string method;
    std::string path;
    std::deque<ServerAnswer> answers;
  };
  bool Take(const std::string& method, const std::string& path, ServerAnswer& out);

  mutable std::mutex routesMutex_;
  std::vector<Route> routes_;
  std::atomic<std::size_t> streamedBytes_{0};
};

bool PathMatches(const std::string& pattern, const std::string& path);

}  // namespace testing_support
