/*
 * Answers rarity badge requests by awaiting the shared icon bundle and then looking the badge up
 * by item type and rarity.
 */
#include "economy/visuals/RarityIconProvider.h"

RarityIconProvider::RarityIconProvider(AssetReference rarityIconBundleReference,
                                       std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                       std::shared_ptr<const ItemVisualBundles> bundles)
    : _rarityIconBundle(std::move(rarityIconBundleReference), std::move(remoteAssetsManager), std::move(bundles),
                        "RarityIconProvider", "_rarityIconBundleReference") {}

// Each call goes through the bundle loader, so even a request made after the bundle has loaded
// must be awaited.
engine::Task<std::shared_ptr<engine::Sprite>> RarityIconProvider::GetRarityIcon(EItemType itemType,
                                                                                 ERarity rarity) {
  engine::Task<std::shared_ptr<const RarityIconBundle>> load = _rarityIconBundle.GetAsync();
  std::shared_ptr<const RarityIconBundle> bundle = co_await load;
  // A failed load gives a null sprite and logs nothing at this point, so callers need to cope with
  // a missing badge.
  if (!bundle) co_return nullptr;
  co_return bundle->GetRarityIcon(itemType, rarity);
}
