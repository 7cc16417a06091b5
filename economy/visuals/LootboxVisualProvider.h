#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "content/AssetReference.h"
#include "economy/visuals/BundleLoad.h"
#include "economy/visuals/ILootboxVisualProvider.h"
#include "economy/visuals/LootboxVisual.h"
#include "economy/visuals/VisualSetBundles.h"
#include "engine/di/Deps.h"

class IItemVisualProvider;
class ILocalization;
class ILootboxDataProvider;
class IShopDataProvider;
namespace sdk::store {
class IPaymentChannel;
}

// The drop chances of a lootbox in whole percent: weight × 100 / sum in single precision, rounded half to
// even, one per payload entry; all 0 (and no chances) unless there is exactly one weight per entry. A sum of
// 0 gives 0 for every entry.
struct DropChances {
  std::vector<std::int32_t> chances;
  bool HasDropChances = false;
};
DropChances ComputeDropChances(const std::optional<std::vector<std::int32_t>>& weights, std::size_t payloadCount);

// Lootbox records from the lootbox icon bundle; nested items come from the item visual provider, taken
// lazily because it routes lootboxes back here.
class LootboxVisualProvider final : public ILootboxVisualProvider {
 public:
  static constexpr const char* DefaultIconId = "Strongbox";

  LootboxVisualProvider(AssetReference lootboxIconBundleReference,
                        std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                        engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                        engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                        std::shared_ptr<ILocalization> localizationProvider,
                        std::shared_ptr<const ItemVisualBundles> bundles);

  engine::Task<VisualRef> CreateLootboxViewData(std::shared_ptr<const RewardContainer> lootBoxReward) override;
  engine::Task<VisualListRef> CreateLootboxViewData(
      std::vector<std::shared_ptr<const RewardContainer>> lootBoxItems) override;

 private:
  BundleLoad<LootboxIconBundle> _lootboxIconBundle;
  engine::di::Lazy<IItemVisualProvider> _itemVisualProvider;
  engine::di::Lazy<ILootboxDataProvider> _lootboxDataProvider;
  std::shared_ptr<ILocalization> _localizationProvider;
};

// Special-offer records: the offer's icons from the offer icon bundle, its shop row's price as a currency
// item, the lootbox the row sells and the countdown in days.
class OfferVisualProvider final : public IOfferVisualProvider {
 public:
  OfferVisualProvider(AssetReference offerIconBundleReference,
                      std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                      engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                      engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                      engine::di::Lazy<IShopDataProvider> shopDataProvider,
                      std::shared_ptr<ILocalization> localizationProvider,
                      std::shared_ptr<const ItemVisualBundles> bundles,
                      engine::di::Lazy<sdk::store::IPaymentChannel> paymentChannel);

  engine::Task<std::shared_ptr<const OfferVisual>> GetOfferViewData(
      std::shared_ptr<const RewardContainer> offerData) override;

 private:
  BundleLoad<OfferIconBundle> _offerIconBundle;
  engine::di::Lazy<IItemVisualProvider> _itemVisualProvider;
  engine::di::Lazy<ILootboxDataProvider> _lootboxDataProvider;
  engine::di::Lazy<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<ILocalization> _localizationProvider;
  // The display price of IAP rows.
  engine::di::Lazy<sdk::store::IPaymentChannel> _paymentChannel;
};
