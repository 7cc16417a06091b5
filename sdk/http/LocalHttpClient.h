#pragma once

#include <cstddef>
#include <cstdint>

#include "sdk/http/Http.h"

namespace sdk {
class SdkSettings;
}

namespace sdk::http {

// What every exchange of the real client is held to, so that no server can hold a request or fill the
// memory for good. From the sdk settings "http.*"; a key that is missing keeps its default here.
struct HttpLimits {
  // "http.connectTimeoutSeconds": connecting, TLS included.
  double connectTimeoutSeconds = 15;
  // "http.lowSpeedBytesPerSecond" and "http.lowSpeedSeconds": an exchange slower than this for that
  // long ends as a time-out, waiting for the first byte included.
  std::int64_t lowSpeedBytesPerSecond = 1;
  double lowSpeedSeconds = 30;
  // "http.maxBodyBytes": the largest body taken, unless a request asks for less.
  std::int64_t maxBodyBytes = 64 * 1024 * 1024;

  static HttpLimits FromSettings(const SdkSettings& settings);
};

// The real client: libcurl multi on one network thread of its own (not the worker pool), any number of
// exchanges in flight, each completion posted to the main loop. TLS peers and host names are always
// verified. URLs refused as insecure (Network::IsRefusedAsInsecure) and every request while offline end
// at once as ConnectionError, without touching the network. Every exchange is held to its HttpLimits.
class LocalHttpClient final : public IHttpClient {
 public:
  // The limits of the sdk settings in use.
  LocalHttpClient();
  explicit LocalHttpClient(HttpLimits limits) : limits_(limits) {}

  engine::Task<Response> Send(Request request, engine::CancellationToken token = {}) override;
  bool IsReachable() const override;

  // Exchanges now on the network thread.
  static std::size_t InFlight();
  // Aborts what is in flight (their tasks never complete) and stops the network thread; the next Send
  // starts it again. Called from the quit sequence.
  static void Shutdown();

 private:
  HttpLimits limits_;
};

}  // namespace sdk::http
