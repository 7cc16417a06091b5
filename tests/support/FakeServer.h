#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_support {

// A request a fake server received.
struct RecordedRequest {
  std::string method;
  // Decoded path, without the query.
  std::string path;
  // Decoded query parameters, in order.
  std::vector<std::pair<std::string, std::string>> params;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  std::string Header(const std::string& name) const;
  std::string Param(const std::string& name) const;
};

// An HTTP server on 127.0.0.1 and an ephemeral port, serving from its own threads, for tests of code that
// talks to a remote service. Subclasses add their routes in `Routes()` and call Stop() in their own
// destructor, so no handler runs while their members go away. Stop() ends it cleanly, cutting short any
// scripted delay in progress.
class FakeServer {
 public:
  FakeServer();
  virtual ~FakeServer();
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  // Binds, starts serving and returns once the server accepts connections. Throws std::runtime_error when
  // it cannot bind.
  void Start();
  void Stop();
  bool IsRunning() const;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;
  void ClearRequests();

 protected:
  virtual void Routes(httplib::Server& server) = 0;
  // Every handler calls this first.
  void Record(const httplib::Request& request);
  // Waits `seconds` of real time, or less when the server stops; answers false when it was cut short.
  bool Sleep(double seconds);

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::vector<RecordedRequest> requests_;
};

}  // namespace testing_support
