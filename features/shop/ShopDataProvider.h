#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ShopItemData.h"
#include "startup/foundation/Initializables.h"

// The shop's rows, read from the Shop table in the configuration phase of the start-up.
// Least form until IShopPurchaseController exists. The look-ups the item visuals and the conditions use,
// without sections, dates or payment methods.
class ShopDataProvider final : public IShopDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IShopDataProvider, IConfigDataProviderInitializer>;

  explicit ShopDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  // Reads the rows; a table without data leaves the shop empty.
  void InitializeConfig() override;

  bool IsReady() const override { return ready_; }
  // Least form until IShopPurchaseController exists. No payment method is told apart, so the filter keeps
  // every row.
  const std::vector<ShopItemData>& GetAllItemsData(bool filterByPaymentMethod,
                                                   bool includeDisabled) const override;
  bool TryGetItemPriceType(std::string_view productId, EItemType& priceType) const override;
  bool TryGetItemData(std::string_view productId, ShopItemData& itemData, bool includeDisabled) const override;
  bool TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const override;

  const std::vector<ShopItemData>& Rows() const { return rows_; }

 private:
  const ShopItemData* Find(std::string_view productId, bool includeDisabled) const;

  std::shared_ptr<IRemoteConfigs> remoteConfigs_;
  std::vector<ShopItemData> rows_;
  std::vector<ShopItemData> enabledRows_;
  bool ready_ = false;
};
