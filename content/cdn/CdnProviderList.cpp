/*
 * Builds the one-per-network list and searches it linearly; null entries are dropped.
 */
#include "content/cdn/CdnProviderList.h"

CdnProviderList::CdnProviderList(std::vector<std::shared_ptr<ICdnProvider>> providers) {
  for (auto& provider : providers) {
    if (!provider) continue;
    bool replaced = false;
    for (auto& kept : _providers)
      if (kept->Provider() == provider->Provider()) {
        // Copied, not moved, because the loop goes on comparing with provider. Networks A, B, A
        // end as the second A, then B.
        kept = provider;
        replaced = true;
      }
    if (!replaced) _providers.push_back(std::move(provider));
  }
}

const ICdnProvider* CdnProviderList::Find(ECdnProvider provider) const {
  for (const auto& p : _providers)
    if (p->Provider() == provider) return p.get();
  return nullptr;
}
