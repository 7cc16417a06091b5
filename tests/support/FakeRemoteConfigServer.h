#pragma once

#include <string>

#include "engine/json/JsonLibrary.h"
#include "tests/support/FakeServer.h"

namespace testing_support {

// A remote-config source: GET <Url()> answers the values as one JSON object {key: text}, the shape of the
// folder source's values.json.
class FakeRemoteConfigServer : public FakeServer {
 public:
  ~FakeRemoteConfigServer() override { Stop(); }
  explicit FakeRemoteConfigServer(std::string path = "/remote-config/values.json") : path_(std::move(path)) {}

  void SetValues(nlohmann::json values);
  void SetValue(const std::string& key, const std::string& text);
  // The next `count` fetches answer `status` with a short error body.
  void FailNext(int status, int count = 1);
  // Real time before each answer.
  void SetDelay(double seconds);
  std::size_t FetchCount() const;

  std::string Url() const { return BaseUrl() + path_; }

 protected:
  void Routes(httplib::Server& server) override;

 private:
  std::string path_;
  mutable std::mutex stateMutex_;
  nlohmann::json values_ = nlohmann::json::object();
  int failStatus_ = 0;
  int failCount_ = 0;
  double delay_ = 0;
  std::size_t fetches_ = 0;
};

}  // namespace testing_support
