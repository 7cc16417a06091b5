#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/task/Cancellation.h"
#include "engine/task/TaskCompletionSource.h"
#include "sdk/http/Http.h"

namespace sdk::http {

struct HttpLimits;

// One exchange's way back to the main thread, which made it; the network thread completes it. The last
// reference is always dropped on the main thread, inside a posted callback.
struct HttpCompletion {
  engine::TaskCompletionSource<Response> source;
  engine::CancellationTokenRegistration registration;
};

// The network side of the real client (LocalHttpClient): libcurl on a network thread of its own, in the
// HTTP module ("dromak-http.so"), loaded by the first request that goes out; runs offline never load it.
class IHttpTransport {
 public:
  virtual ~IHttpTransport() = default;
  // Starts the exchange `id`; its answer is posted to the main loop into `completion`. The request's
  // progress callback, when it has one, runs on the main thread too.
  virtual void Submit(std::uint64_t id, Request request, const HttpLimits& limits,
                      std::shared_ptr<HttpCompletion> completion) = 0;
  // Drops the exchange `id` (its task was cancelled already); nothing when it is done.
  virtual void Abort(std::uint64_t id) = 0;
  // Exchanges now on the network thread.
  virtual std::size_t InFlight() const = 0;
  // Aborts what is in flight (their tasks never complete) and stops the network thread; the next
  // Submit starts it again.
  virtual void Shutdown() = 0;

  // The module's file name without ".so", and the entry it exports: `IHttpTransport* DromakHttpModule()`.
  static constexpr const char* kName = "dromak-http";
  static constexpr const char* kEntry = "DromakHttpModule";
};

}  // namespace sdk::http
