/*
 * Answers fetches of one configured path with a JSON object held in memory. Setters and request
 * handlers run on different threads and share the values, failure script, delay and fetch count
 * under one mutex.
 */
#include "tests/support/FakeRemoteConfigServer.h"

#include <httplib.h>

namespace testing_support {

void FakeRemoteConfigServer::SetValues(nlohmann::json values) {
  std::lock_guard lock(stateMutex_);
  values_ = std::move(values);
}

void FakeRemoteConfigServer::SetValue(const std::string& key, const std::string& text) {
  std::lock_guard lock(stateMutex_);
  // Indexing by key needs values_ to be an object or null; an array given to SetValues makes this
  // throw.
  values_[key] = text;
}

void FakeRemoteConfigServer::FailNext(int status, int count) {
  std::lock_guard lock(stateMutex_);
  failStatus_ = status;
  failCount_ = count;
}

void FakeRemoteConfigServer::SetDelay(double seconds) {
  std::lock_guard lock(stateMutex_);
  delay_ = seconds;
}

std::size_t FakeRemoteConfigServer::FetchCount() const {
  std::lock_guard lock(stateMutex_);
  return fetches_;
}

void FakeRemoteConfigServer::Routes(httplib::Server& server) {
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Record(request);
    if (request.path != path_) {
      response.status = 404;
      response.set_content(R"({"error":"not found"})", "application/json");
      return;
    }
    double delay;
    {
      std::lock_guard lock(stateMutex_);
      // Counted before the delay and the scripted failure, so delayed and failed fetches count,
      // while requests for other paths do not.
      ++fetches_;
      delay = delay_;
    }
    if (delay > 0 && !Sleep(delay)) {
      response.status = 503;
      return;
    }
    // Taken again only after the wait, so setters are not blocked meanwhile and a delayed answer
    // carries the values current at its end.
    std::lock_guard lock(stateMutex_);
    if (failCount_ > 0) {
      --failCount_;
      response.status = failStatus_;
      response.set_content(R"({"error":"scripted failure"})", "application/json");
      return;
    }
    response.set_content(values_.dump(), "application/json");
  });
}

}  // namespace testing_support
