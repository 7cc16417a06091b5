#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Deps.h"
#include "features/shop/IShopDataProvider.h"
#include "startup/foundation/Initializables.h"

namespace sdk::store {
class IPaymentChannel;
}

// The shop's rows, read from the Shop table in the configuration phase of the start-up. Rows are shared
// between the full list and the offered one, so a row disabled at run time is disabled in both.
class ShopDataProvider final : public IShopDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::Lazy<ILootboxDataProvider>,
                                  engine::di::Optional<sdk::store::IPaymentChannel>>;
  using Interfaces = engine::di::Implements<IShopDataProvider, IConfigDataProviderInitializer>;

  static constexpr const char* HiddenSectionName = "Hidden";

  ShopDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs, engine::di::Lazy<ILootboxDataProvider> lootboxes,
                   std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel);

  // Reads the rows; a table without data leaves the shop empty.
  void InitializeConfig() override;

  bool IsReady() const override { return _isReady; }
  void UpdateShopItemData(const std::string& id, const ShopItemData& row) override;
  void RemoveShopItemData(std::string_view id) override;
  const ShopItemRows& GetAllItemsData(bool filterByPaymentMethod, bool includeDisabled) const override;
  std::vector<std::string> GetAllSectionsNames() const override;
  bool TryGetItemData(std::string_view productId, ShopItemData& itemData, bool includeDisabled) const override;
  bool TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const override;
  bool TryGetItemPriceType(std::string_view productId, EItemType& priceType) const override;
  bool TryGetItemPriceUSD(std::string_view productId, float& price) const override;
  ShopItemRows GetProductsBySection(std::string_view section, bool filterByPaymentMethod) const override;

  // The row itself, shared, for the decorator; null, logged, when none serves the id.
  ShopItemRow FindItem(std::string_view productId, bool includeDisabled) const;

 private:
  bool IsListed(const ShopItemData& row) const;
  bool ChannelReady() const;
  sdk::store::EPaymentMethod CurrentPaymentMethod() const;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
  ShopItemRows _allData;
  ShopItemRows _data;
  bool _isReady = false;
  // The filtered lists, offered and full, with the payment method they were made for.
  struct Filtered {
    ShopItemRows rows;
    sdk::store::EPaymentMethod method{};
    bool valid = false;
  };
  mutable Filtered _filtered[2];
};
