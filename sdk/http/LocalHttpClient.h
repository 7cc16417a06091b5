#pragma once

#include <cstddef>

#include "sdk/http/Http.h"

namespace sdk::http {

// The real client: libcurl multi on one network thread of its own (not the worker pool), any number of
// exchanges in flight, each completion posted to the main loop. TLS peers and host names are always
// verified. URLs refused as insecure (Network::IsRefusedAsInsecure) and every request while offline end
// at once as ConnectionError, without touching the network.
class LocalHttpClient final : public IHttpClient {
 public:
  engine::Task<Response> Send(Request request, engine::CancellationToken token = {}) override;
  bool IsReachable() const override;

  // Exchanges now on the network thread.
  static std::size_t InFlight();
  // Aborts what is in flight (their tasks never complete) and stops the network thread; the next Send
  // starts it again. Called from the quit sequence.
  static void Shutdown();
};

}  // namespace sdk::http
