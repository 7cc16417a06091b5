#pragma once

#include <string>

#include "tests/support/FakeJsonServer.h"

namespace testing_support {

// A local stand-in for the content networks and the country look-up service: "/country" answers
// {"cc": ...}, each network prefix answers its HEAD probe, and bundles are served by path under a prefix.
class FakeContentServer : public FakeJsonServer {
 public:
  static constexpr const char* YandexPath = "/yandex/tarnholt/android/true_production";
  static constexpr const char* EngineCloudPath = "/cloud/client_api/v1/environments/true_production/buckets/0c1d";

  FakeContentServer& ServeCountry(const std::string& cc) {
    On("GET", "/country", ServerAnswer::Json(200, R"({"ip":"127.0.0.1","cc":")" + cc + R"("})"));
    return *this;
  }
  // Both networks answer their probes.
  FakeContentServer& ServeNetworks() {
    On("GET", YandexPath, ServerAnswer::Text(200, ""));
    On("GET", EngineCloudPath, ServerAnswer::Text(200, ""));
    return *this;
  }
  // `body` at Yandex's URL of badge/file.
  FakeContentServer& ServeOnYandex(const std::string& badge, const std::string& file, std::string body) {
    ServerAnswer answer = ServerAnswer::Text(200, std::move(body));
    answer.contentType = "application/octet-stream";
    On("GET", std::string(YandexPath) + "/" + badge + "/" + file, answer);
    return *this;
  }
  std::string YandexPrefix() const { return BaseUrl() + YandexPath; }
  std::string EngineCloudPrefix() const { return BaseUrl() + EngineCloudPath; }
};

}  // namespace testing_support
