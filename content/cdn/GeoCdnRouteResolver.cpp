/*
 * Picks the content network with two coroutines: one that callers await, bounded by a deadline,
 * and one that finds the country, maps it to a network, probes that network and saves the outcome.
 * The deadline ends only the wait, while the decision runs on. The frozen flag then keeps a late
 * result from changing the network in mid-run, and a switch after a failed load sets the same
 * flag. Both coroutines hold the resolver by shared pointer, so it stays alive while they run.
 */
#include "content/cdn/GeoCdnRouteResolver.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {
std::string RouteName(ECdnProvider provider) {
  return engine::Enum::ToString(provider);
}
}  // namespace

GeoCdnRouteResolver::GeoCdnRouteResolver(std::shared_ptr<CdnRoutingSettings> settings,
                                         std::shared_ptr<IGeoCountryProvider> geo,
                                         std::shared_ptr<IDeviceRegionProvider> deviceRegion,
                                         std::shared_ptr<ICdnRouteCache> cache,
                                         std::vector<std::shared_ptr<ICdnProvider>> providers,
                                         std::shared_ptr<ICdnReachabilityProbe> probe)
    : _settings(std::move(settings)),
      _geo(std::move(geo)),
      _deviceRegion(std::move(deviceRegion)),
      _cache(std::move(cache)),
      _providers(std::move(providers)),
      _probe(std::move(probe)) {
  // The cached country comes before the cached network because it goes through the route table
  // again, so an edited table takes effect at the next start. With routing disabled the default
  // stays and the cache is not read.
  _currentProvider = _settings->DefaultProvider();
  if (!_settings->Enabled()) return;
  if (const auto country = _cache->LoadCountryCode())
    _currentProvider = _settings->ResolveProvider(*country);
  else if (const auto provider = _cache->LoadProvider())
    _currentProvider = *provider;
}

const std::vector<ECdnProvider>& GeoCdnRouteResolver::AllProviders() {
  static const std::vector<ECdnProvider> all = [] {
    auto values = engine::Enum::GetValues<ECdnProvider>();
    // Sorting by value fixes the order that switching and probing walk through, whatever order the
    // enum helper returns.
    std::sort(values.begin(), values.end());
    return values;
  }();
  return all;
}

std::string GeoCdnRouteResolver::CurrentProviderDisplayCode() const {
  const ICdnProvider* provider = _providers.Find(_currentProvider);
  return provider ? provider->DisplayCode() : "?";
}

engine::Task<> GeoCdnRouteResolver::ResolveAsync() {
  // The stored task is what makes later calls share one resolution. `shared_from_this` needs the
  // resolver to be owned by a shared_ptr already, else it throws.
  if (!_resolution.IsValid()) _resolution = ResolveOnceAsync(shared_from_this());
  return _resolution;
}

engine::Task<> GeoCdnRouteResolver::ResolveOnceAsync(std::shared_ptr<GeoCdnRouteResolver> self) {
  if (!self->_settings->Enabled()) co_return;
  StartupBlackBox::Record("cdn_route_begin", RouteName(self->_currentProvider));
  // With a cached country the constructor has already chosen the network, so the caller does not
  // wait for the look-up. The flag is set before the decision starts, so none of its `Apply` calls
  // can move the network; the result serves later runs through the cache.
  if (self->_cache->LoadCountryCode()) {
    self->_decisionFrozen = true;
    StartupBlackBox::Record("cdn_route_cached", RouteName(self->_currentProvider));
    self->_decision = DecideAsync(self);
    co_return;
  }
  self->_decision = DecideAsync(self);
  // A zero or negative setting still allows one second.
  const int deadline = std::max(1, self->_settings->ResolveDeadlineSeconds());
  engine::Task<std::size_t> race =
      engine::WhenAny(self->_decision, engine::Delay(deadline * 1000, engine::TimeKind::Realtime));
  const std::size_t winner = co_await race;
  // Index 0 is the decision, which has applied its result by now, so there is nothing left to
  // freeze. Otherwise the delay won, and the network in force at that moment is kept.
  if (winner == 0) co_return;
  self->_decisionFrozen = true;
  StartupBlackBox::Record("cdn_route_timeout", RouteName(self->_currentProvider));
  engine::Log::Warning(
      fmt::format("[CDN] resolve не уложился в {}s, идём с {}", deadline, RouteName(self->_currentProvider)));
}

engine::Task<> GeoCdnRouteResolver::DecideAsync(std::shared_ptr<GeoCdnRouteResolver> self) {
  std::string failure;
  std::string failureType;
  try {
    engine::Task<std::pair<std::optional<std::string>, ECdnDecisionSource>> find = self->FindCountryAsync();
    const auto [code, source] = co_await find;
    const std::string shown = code ? *code : "?";
    const ECdnProvider provider = self->_settings->ResolveProvider(code ? *code : std::string());
    // Applied before the probe, so that if the deadline passes during the probe, the country's
    // network is already in force.
    self->Apply(provider, fmt::format("country={} source={}", shown, engine::Enum::ToString(source)));
    engine::Task<ECdnProvider> check = self->CheckReachabilityAsync(provider);
    const ECdnProvider reached = co_await check;
    self->Apply(reached, "probe country=" + shown);
    // Only an answer from the look-up service is stored as the country, so a guess from the device
    // region is not read back later as a cached country. `code` is set here, because the Geo
    // source comes only with a non-empty code.
    if (source == ECdnDecisionSource::Geo) self->_cache->SaveCountryCode(*code);
    // Saved even when frozen; ":late" in the breadcrumb below marks such a decision.
    self->_cache->SaveProvider(reached);
    StartupBlackBox::Record("cdn_route", fmt::format("{}:{}:{}{}", shown, engine::Enum::ToString(source),
                                                     RouteName(reached), self->_decisionFrozen ? ":late" : ""));
    co_return;
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (const std::exception& e) {
    failure = e.what();
    failureType = engine::ExceptionTypeName(e);
  }
  engine::Log::Warning(
      fmt::format("[CDN] route resolve failed, keeping {}: {}", RouteName(self->_currentProvider), failure));
  StartupBlackBox::Record("cdn_route_failed", failureType);
}

// Tries the sources from most to least direct and returns the one that answered. With no country
// at all, the empty code makes the settings choose the default network.
engine::Task<std::pair<std::optional<std::string>, ECdnDecisionSource>> GeoCdnRouteResolver::FindCountryAsync() {
  engine::Task<std::optional<std::string>> lookup = _geo->GetCountryCodeAsync();
  std::optional<std::string> code = co_await lookup;
  if (code && !code->empty()) co_return std::pair{code, ECdnDecisionSource::Geo};
  if (auto cached = _cache->LoadCountryCode()) co_return std::pair{cached, ECdnDecisionSource::Cache};
  if (_settings->UseDeviceRegionFallback())
    if (auto region = _deviceRegion->GetCountryCode()) co_return std::pair{region, ECdnDecisionSource::DeviceRegion};
  co_return std::pair{std::optional<std::string>(), ECdnDecisionSource::Default};
}

engine::Task<ECdnProvider> GeoCdnRouteResolver::CheckReachabilityAsync(ECdnProvider provider) {
  // With fewer than two networks there is nothing to move to, so no probe is sent.
  if (!_settings->VerifyReachability() || AllProviders().size() < 2) co_return provider;
  engine::Task<bool> first = _probe->IsReachableAsync(provider);
  if (co_await first) co_return provider;
  // The others are probed one at a time in value order, and the first that answers is taken.
  for (const ECdnProvider other : AllProviders()) {
    if (other == provider) continue;
    engine::Task<bool> probe = _probe->IsReachableAsync(other);
    if (co_await probe) {
      StartupBlackBox::Record("cdn_probe_switch", fmt::format("{}->{}", RouteName(provider), RouteName(other)));
      engine::Log::Info(fmt::format("[CDN] {} не отвечает, уходим на {}", RouteName(provider), RouteName(other)));
      co_return other;
    }
  }
  // When none answers, the country's own network is kept.
  StartupBlackBox::Record("cdn_probe_all_dead", RouteName(provider));
  co_return provider;
}

// Does nothing when the network stays the same, so the second call in `DecideAsync` logs only if
// the probe chose another network than the first call applied.
void GeoCdnRouteResolver::Apply(ECdnProvider provider, const std::string& reason) {
  if (_decisionFrozen || provider == _currentProvider) return;
  engine::Log::Info(fmt::format("[CDN] route changed: {} provider={}->{}", reason, RouteName(_currentProvider),
                                RouteName(provider)));
  _currentProvider = provider;
}

ECdnProvider GeoCdnRouteResolver::SwitchToNextProvider() {
  if (!_settings->Enabled()) return _currentProvider;
  // Frozen first, so a decision still running in the background cannot undo the switch.
  _decisionFrozen = true;
  const auto& all = AllProviders();
  auto it = std::find(all.begin(), all.end(), _currentProvider);
  // Wraps round at the end: Yandex goes to EngineCloud, and EngineCloud back to Yandex.
  _currentProvider = (it == all.end() || std::next(it) == all.end()) ? all.front() : *std::next(it);
  _cache->SaveProvider(_currentProvider);
  engine::Log::Info("[CDN] provider switched: " + RouteName(_currentProvider));
  return _currentProvider;
}
