#pragma once

#include <memory>
#include <set>
#include <vector>

#include "content/cdn/CdnRoutingSettings.h"
#include "content/cdn/CdnProviderList.h"
#include "content/cdn/ICdnReachabilityProbe.h"
#include "engine/di/Deps.h"

namespace sdk::http {
class IHttpClient;
}

// Sends a HEAD request to a network's URL prefix. Any answer, whatever its status, counts as alive; no
// answer (connection error, time-out, undecodable) as dead. An alive network is remembered for the run
// and not probed again; a dead result is not remembered.
class CdnReachabilityProbe final : public ICdnReachabilityProbe {
 public:
  using Inject = engine::di::Deps<CdnRoutingSettings, engine::di::List<ICdnProvider>, sdk::http::IHttpClient>;
  using Interfaces = engine::di::Implements<ICdnReachabilityProbe>;

  CdnReachabilityProbe(std::shared_ptr<CdnRoutingSettings> settings,
                       std::vector<std::shared_ptr<ICdnProvider>> providers,
                       std::shared_ptr<sdk::http::IHttpClient> http);

  engine::Task<bool> IsReachableAsync(ECdnProvider provider) override;

 private:
  std::shared_ptr<CdnRoutingSettings> _settings;
  CdnProviderList _providers;
  std::shared_ptr<sdk::http::IHttpClient> _http;
  std::set<ECdnProvider> _reachable;
};
