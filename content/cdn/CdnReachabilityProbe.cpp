/*
 * Decides whether a network can be reached, answering from the set of networks already seen alive
 * before it sends anything. A request ends as a success, an answer with an error status, no usable
 * answer, or an exception, and the first two add the network to the set. Each outcome of a request
 * except cancellation is recorded in the startup black box with its duration.
 */
#include "content/cdn/CdnReachabilityProbe.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/task/Task.h"
#include "sdk/http/Http.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {
// Start is in seconds of real time; the result is whole milliseconds, cut off: 0.2567 s gives 256.
std::int64_t ProbeMsSince(double start) {
  return static_cast<std::int64_t>((engine::Time::realtimeSinceStartupAsDouble() - start) * 1000.0);
}
}  // namespace

CdnReachabilityProbe::CdnReachabilityProbe(std::shared_ptr<CdnRoutingSettings> settings,
                                           std::vector<std::shared_ptr<ICdnProvider>> providers,
                                           std::shared_ptr<sdk::http::IHttpClient> http)
    : _settings(std::move(settings)), _providers(std::move(providers)), _http(std::move(http)) {}

engine::Task<bool> CdnReachabilityProbe::IsReachableAsync(ECdnProvider provider) {
  if (_reachable.contains(provider)) co_return true;
  const ICdnProvider* found = _providers.Find(provider);
  // A network without a registered object is unreachable, and nothing is recorded for it.
  if (!found) co_return false;
  const std::string name = engine::Enum::ToString(provider);
  const std::string url = found->HealthProbeUrl();
  // With no URL there is nothing to test, so the network passes. It is not remembered, so a later
  // call comes through here again.
  if (url.empty()) {
    StartupBlackBox::Record("cdn_probe", fmt::format("{}:unconfigured", name));
    co_return true;
  }
  const double start = engine::Time::realtimeSinceStartupAsDouble();
  std::string failure;
  std::string failureType;
  try {
    // A configured time-out of zero or less becomes 1, so the request keeps a positive limit.
    auto request = sdk::http::Request::Head(url).Timeout(std::max(1, _settings->ProbeTimeoutSeconds()));
    engine::Task<sdk::http::Response> send = _http->Send(std::move(request));
    const sdk::http::Response response = co_await send;
    if (response.IsSuccess()) {
      _reachable.insert(provider);
      StartupBlackBox::Record("cdn_probe", fmt::format("{}:alive:{}", name, ProbeMsSince(start)));
      co_return true;
    }
    // The server answered, whatever it said: the network is up.
    const bool alive = response.kind == sdk::http::ResultKind::ProtocolError;
    if (alive)
      _reachable.insert(provider);
    else
      engine::Log::Warning(fmt::format("[CDN] {} недостижим: {} {}", name,
                                       sdk::http::ResultKindName(response.kind), response.error));
    StartupBlackBox::Record("cdn_probe", fmt::format("{}:{}:{}:{}:{}", name, alive ? "alive" : "dead",
                                                     ProbeMsSince(start), sdk::http::ResultKindName(response.kind),
                                                     response.status));
    co_return alive;
  } catch (const engine::OperationCanceled&) {
    // Cancellation says nothing about the network, so it goes to the caller instead of being
    // logged as a dead probe.
    throw;
  } catch (const std::exception& e) {
    failure = e.what();
    failureType = engine::ExceptionTypeName(e);
  }
  StartupBlackBox::Record("cdn_probe", fmt::format("{}:dead:{}:{}", name, ProbeMsSince(start), failureType));
  engine::Log::Warning(fmt::format("[CDN] проба {} упала: {}", name, failure));
  co_return false;
}
