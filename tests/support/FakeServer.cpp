/*
 * Runs an HTTP server on a background thread and keeps a copy of the requests its handlers record.
 * Start registers the subclass's routes, binds, then launches the listening thread; Stop wakes
 * delayed handlers before joining that thread. One mutex guards the request log and the stop flag,
 * which Sleep watches through the condition variable.
 */
#include "tests/support/FakeServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

#include "engine/text/Text.h"

namespace testing_support {

// Header names match without regard to case, as HTTP requires. The first match wins, and an absent
// header reads the same as an empty one.
std::string RecordedRequest::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (engine::text::Equals(key, name, engine::text::StringComparison::OrdinalIgnoreCase)) return value;
  return {};
}

std::string RecordedRequest::Param(const std::string& name) const {
  for (const auto& [key, value] : params)
    if (key == name) return value;
  return {};
}

FakeServer::FakeServer() : server_(std::make_unique<httplib::Server>()) {
  // Enough threads that many delayed answers overlap, as the client's concurrency tests need.
  server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
  // One request per connection: a kept-alive connection holds a server thread for seconds and Stop()
  // would wait for it.
  server_->set_keep_alive_max_count(1);
}

FakeServer::~FakeServer() {
  Stop();
}

void FakeServer::Start() {
  Routes(*server_);
  // Binding happens before the thread starts, so port_ is already set when handlers run and
  // BaseUrl() is usable once Start() returns.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("fake server: cannot bind 127.0.0.1");
  {
    std::lock_guard lock(mutex_);
    stopped_ = false;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() is ignored until the loop runs, so Stop() right after Start() must not come earlier.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running()) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("fake server: did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void FakeServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that a handler about to wait in Sleep() cannot miss the notification.
    stopped_ = true;
  }
  stopping_.notify_all();
  // After the join the thread is no longer joinable, so the base destructor's second Stop() passes
  // over this block.
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

bool FakeServer::IsRunning() const {
  return server_->is_running();
}

std::string FakeServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<RecordedRequest> FakeServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t FakeServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

void FakeServer::ClearRequests() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void FakeServer::Record(const httplib::Request& request) {
  RecordedRequest r;
  r.method = request.method;
  r.path = request.path;
  for (const auto& [key, value] : request.params) r.params.emplace_back(key, value);
  for (const auto& [key, value] : request.headers) r.headers.emplace_back(key, value);
  r.body = request.body;
  // The copy is built before locking, so handlers hold the mutex only for the append.
  std::lock_guard lock(mutex_);
  requests_.push_back(std::move(r));
}

bool FakeServer::Sleep(double seconds) {
  std::unique_lock lock(mutex_);
  // wait_for returns the predicate's value: a full wait gives false, hence true here. The mutex is
  // released while waiting, and a call made after Stop() returns false at once.
  return !stopping_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopped_; });
}

}  // namespace testing_support
