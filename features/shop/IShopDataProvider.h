#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EItemType.h"
#include "features/shop/ShopItemData.h"

// A row of the catalogue, shared: the catalogue's lists and every caller hold the same object, so a row
// disabled or modified once reads so everywhere.
using ShopItemRow = std::shared_ptr<ShopItemData>;
using ShopItemRows = std::vector<ShopItemRow>;

// The shop's product rows.
class IShopDataProvider {
 public:
  virtual ~IShopDataProvider() = default;
  // The rows are read.
  virtual bool IsReady() const = 0;
  // Replaces the offered row of that id and payment method in place, or adds it to the offered rows.
  virtual void UpdateShopItemData(const std::string& id, const ShopItemData& row) = 0;
  // Disables every offered row of that id; the rows stay listed.
  virtual void RemoveShopItemData(std::string_view id) = 0;
  // The rows in table order, disabled ones only with `includeDisabled`; with `filterByPaymentMethod` only
  // those listed for the build's payment method. The lists are kept between calls, so a caller that asks
  // every second allocates nothing; valid until the rows or the payment method change.
  virtual const ShopItemRows& GetAllItemsData(bool filterByPaymentMethod, bool includeDisabled) const = 0;
  // The sections of the offered rows that are listed, without "Hidden", in order of first appearance.
  virtual std::vector<std::string> GetAllSectionsNames() const = 0;
  // True with a copy of the row serving that id for the build's payment method (disabled rows only with
  // `includeDisabled`); false, logged, otherwise.
  virtual bool TryGetItemData(std::string_view productId, ShopItemData& itemData, bool includeDisabled) const = 0;
  // True with the product sprite of the first row selling `rewardId`, when it names one.
  virtual bool TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const = 0;
  // True with the product's price type when the shop sells it; false with None otherwise.
  virtual bool TryGetItemPriceType(std::string_view productId, EItemType& priceType) const = 0;
  // True with the store price in dollars of the row, disabled or not; false when it has none.
  virtual bool TryGetItemPriceUSD(std::string_view productId, float& price) const = 0;
  // The listed, enabled rows of a section (never "Hidden"), in table order.
  virtual ShopItemRows GetProductsBySection(std::string_view section, bool filterByPaymentMethod) const = 0;
};
