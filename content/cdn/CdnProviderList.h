#pragma once

#include <memory>
#include <vector>

#include "content/cdn/ICdnProvider.h"

// The network objects indexed by their `Provider`: a later entry of the same network replaces an earlier
// one in its place, so list order (recognition order) is kept.
class CdnProviderList {
 public:
  CdnProviderList() = default;
  explicit CdnProviderList(std::vector<std::shared_ptr<ICdnProvider>> providers);

  // None when no object is registered for the network.
  const ICdnProvider* Find(ECdnProvider provider) const;
  const std::vector<std::shared_ptr<ICdnProvider>>& All() const { return _providers; }

 private:
  std::vector<std::shared_ptr<ICdnProvider>> _providers;
};
