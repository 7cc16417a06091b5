#pragma once

#include <memory>
#include <vector>

#include "content/cdn/CdnProviderList.h"
#include "content/cdn/ICdnUrlRouter.h"
#include "engine/di/Deps.h"

// Recognises which network a baked URL belongs to and rebuilds it for the network in force. Each of its
// three breadcrumbs ("cdn_url_source", "cdn_url_rewrite", "cdn_url_unknown") is written once per run.
class CdnUrlRouter final : public ICdnUrlRouter {
 public:
  using Inject = engine::di::Deps<engine::di::List<ICdnProvider>>;
  using Interfaces = engine::di::Implements<ICdnUrlRouter>;

  // Recognition tries the providers in list order; a later one of the same network replaces an earlier.
  explicit CdnUrlRouter(std::vector<std::shared_ptr<ICdnProvider>> providers);

  std::string Convert(const std::string& bakedUrl, ECdnProvider targetProvider) override;

 private:
  CdnProviderList _providers;
  bool _sourceReported = false;
  bool _rewriteReported = false;
  bool _unknownReported = false;
};
