#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/cdn/CdnProviderList.h"
#include "content/cdn/CdnRoutingSettings.h"
#include "content/cdn/ICdnReachabilityProbe.h"
#include "content/cdn/ICdnRouteCache.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/cdn/IDeviceRegionProvider.h"
#include "content/cdn/IGeoCountryProvider.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"

// Chooses the content network: at creation from what the route cache remembers, then once per process by
// the player's country (look-up service, cached country, device region), the route table and a
// reachability check, remembering the decision for later runs. The decision freezes (it no longer moves
// the network, only refreshes the cache) once a cached country is found, the resolution deadline passes or
// a load failure switches the network.
class GeoCdnRouteResolver final : public ICdnRouteResolver,
                                  public std::enable_shared_from_this<GeoCdnRouteResolver> {
 public:
  using Inject = engine::di::Deps<CdnRoutingSettings, IGeoCountryProvider, IDeviceRegionProvider, ICdnRouteCache,
                                  engine::di::List<ICdnProvider>, ICdnReachabilityProbe>;
  using Interfaces = engine::di::Implements<ICdnRouteResolver>;

  GeoCdnRouteResolver(std::shared_ptr<CdnRoutingSettings> settings, std::shared_ptr<IGeoCountryProvider> geo,
                      std::shared_ptr<IDeviceRegionProvider> deviceRegion, std::shared_ptr<ICdnRouteCache> cache,
                      std::vector<std::shared_ptr<ICdnProvider>> providers,
                      std::shared_ptr<ICdnReachabilityProbe> probe);

  ECdnProvider CurrentProvider() const override { return _currentProvider; }
  std::string CurrentProviderDisplayCode() const override;
  engine::Task<> ResolveAsync() override;
  ECdnProvider SwitchToNextProvider() override;

  bool IsDecisionFrozen() const { return _decisionFrozen; }
  // Every member of ECdnProvider in value order.
  static const std::vector<ECdnProvider>& AllProviders();

 private:
  static engine::Task<> ResolveOnceAsync(std::shared_ptr<GeoCdnRouteResolver> self);
  static engine::Task<> DecideAsync(std::shared_ptr<GeoCdnRouteResolver> self);
  engine::Task<std::pair<std::optional<std::string>, ECdnDecisionSource>> FindCountryAsync();
  engine::Task<ECdnProvider> CheckReachabilityAsync(ECdnProvider provider);
  void Apply(ECdnProvider provider, const std::string& reason);

  std::shared_ptr<CdnRoutingSettings> _settings;
  std::shared_ptr<IGeoCountryProvider> _geo;
  std::shared_ptr<IDeviceRegionProvider> _deviceRegion;
  std::shared_ptr<ICdnRouteCache> _cache;
  CdnProviderList _providers;
  std::shared_ptr<ICdnReachabilityProbe> _probe;
  ECdnProvider _currentProvider = ECdnProvider::Yandex;
  bool _decisionFrozen = false;
  engine::Task<> _resolution;
  // The decision, kept while it goes on in the background after the resolution finished.
  engine::Task<> _decision;
};
