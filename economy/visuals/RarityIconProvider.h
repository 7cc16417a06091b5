#pragma once

#include <memory>

#include "content/AssetReference.h"
#include "economy/visuals/BundleLoad.h"
#include "economy/visuals/IRarityIconProvider.h"
#include "economy/visuals/VisualSetBundles.h"

// Rarity badges from the rarity icon set, loaded on first use and shared by concurrent first callers.
class RarityIconProvider final : public IRarityIconProvider {
 public:
  RarityIconProvider(AssetReference rarityIconBundleReference,
                     std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                     std::shared_ptr<const ItemVisualBundles> bundles);

  engine::Task<std::shared_ptr<engine::Sprite>> GetRarityIcon(EItemType itemType, ERarity rarity) override;

 private:
  BundleLoad<RarityIconBundle> _rarityIconBundle;
};
