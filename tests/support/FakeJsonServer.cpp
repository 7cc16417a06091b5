/*
 * Answers HTTP requests from a table of routes that a test fills. Each request is recorded first,
 * then matched by method and path; the chosen answer is taken under the routes lock, and any delay
 * or streaming happens after the lock is released, so a slow answer does not block other requests
 * or the test's changes to the table. HEAD is treated as GET in both matching and counting.
 */
#include "tests/support/FakeJsonServer.h"

#include <httplib.h>

#include <algorithm>

namespace testing_support {

bool PathMatches(const std::string& pattern, const std::string& path) {
  if (!pattern.empty() && pattern.back() == '*')
    return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return pattern == path;
}

FakeJsonServer& FakeJsonServer::On(std::string method, std::string path, ServerAnswer answer) {
  return On(std::move(method), std::move(path), std::vector<ServerAnswer>{std::move(answer)});
}

FakeJsonServer& FakeJsonServer::On(std::string method, std::string path, std::vector<ServerAnswer> answers) {
  std::lock_guard lock(routesMutex_);
  // Routes are searched in the order added, so an earlier route that matches hides a later one
  // until ClearRoutes.
  routes_.push_back({std::move(method), std::move(path), {answers.begin(), answers.end()}});
  return *this;
}

void FakeJsonServer::ClearRoutes() {
  std::lock_guard lock(routesMutex_);
  routes_.clear();
}

std::size_t FakeJsonServer::Hits(const std::string& method, const std::string& path) const {
  const auto requests = Requests();
  return static_cast<std::size_t>(
      std::count_if(requests.begin(), requests.end(), [&](const RecordedRequest& r) {
        // Pass "GET" to count HEAD requests too; asking for "HEAD" finds none.
        const auto m = r.method == "HEAD" ? std::string("GET") : r.method;
        return m == method && PathMatches(path, r.path);
      }));
}

bool FakeJsonServer::Take(const std::string& method, const std::string& path, ServerAnswer& out) {
  std::lock_guard lock(routesMutex_);
  for (auto& route : routes_) {
    if (route.method != method || !PathMatches(route.path, path) || route.answers.empty()) continue;
    out = route.answers.front();
    // The last answer stays and repeats: with 500 then 200 queued, the requests get 500, 200, 200
    // and so on.
    if (route.answers.size() > 1) route.answers.pop_front();
    return true;
  }
  return false;
}

void FakeJsonServer::Routes(httplib::Server& server) {
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    const auto method = request.method == "HEAD" ? std::string("GET") : request.method;
    ServerAnswer answer;
    if (!Take(method, request.path, answer)) answer = ServerAnswer::Json(404, R"({"error":"no route"})");
    if (answer.delaySeconds > 0 && !Sleep(answer.delaySeconds)) {
      response.status = 503;
      return;
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.endless && !answer.body.empty()) {
      // The library calls the provider again until it returns false, and does so after this
      // handler has returned, so the body is captured by value. An empty body would send nothing
      // on each call, hence the check above.
      response.set_chunked_content_provider(answer.contentType,
                                            [this, body = answer.body](std::size_t, httplib::DataSink& sink) {
                                              // A write fails once the client has gone; a stopping server
                                              // ends it too.
                                              if (!IsRunning() || !sink.write(body.data(), body.size()))
                                                return false;
                                              streamedBytes_ += body.size();
                                              return true;
                                            });
      return;
    }
    response.set_content(answer.body, answer.contentType);
  };
  server.Get(".*", handler);
  server.Post(".*", handler);
  server.Put(".*", handler);
  server.Delete(".*", handler);
}

}  // namespace testing_support
