/*
 * Declares a provider that stands in front of another one with the same interface. Readiness,
 * updates, removals, section names, sprites and prices are forwarded unchanged, while the three
 * queries that return row data also apply modifiers. It keeps no rows of its own.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopSectionModifier.h"

// The catalogue as every caller sees it: the rows it hands out pass through the modifier of their section.
class ShopDataProviderSectionModificationDecorator final : public IShopDataProvider {
 public:
  using Inject = engine::di::Deps<IShopDataProvider, engine::di::List<IShopSectionModifier>>;

  // Two modifiers of one section are a configuration error: construction throws.
  ShopDataProviderSectionModificationDecorator(std::shared_ptr<IShopDataProvider> inner,
                                               engine::di::List<IShopSectionModifier> modifiers);

  bool IsReady() const override { return inner_->IsReady(); }
  // The row is stored as given; modifiers act when it is read.
  void UpdateShopItemData(const std::string& id, const ShopItemData& row) override {
    inner_->UpdateShopItemData(id, row);
  }
  void RemoveShopItemData(std::string_view id) override { inner_->RemoveShopItemData(id); }
  const ShopItemRows& GetAllItemsData(bool filterByPaymentMethod, bool includeDisabled) const override;
  // The names come from the inner provider without consulting the modifiers, so a modifier that
  // renames a section doesn't affect this list.
  std::vector<std::string> GetAllSectionsNames() const override { return inner_->GetAllSectionsNames(); }
  bool TryGetItemData(std::string_view productId, ShopItemData& itemData, bool includeDisabled) const override;
  bool TryGetSpriteNameByRewardId(std::string_view rewardId, std::string& spriteName) const override {
    return inner_->TryGetSpriteNameByRewardId(rewardId, spriteName);
  }
  // Answered from the inner row directly: no modifier is run for this call or for the USD price.
  bool TryGetItemPriceType(std::string_view productId, EItemType& priceType) const override {
    return inner_->TryGetItemPriceType(productId, priceType);
  }
  bool TryGetItemPriceUSD(std::string_view productId, float& price) const override {
    return inner_->TryGetItemPriceUSD(productId, price);
  }
  ShopItemRows GetProductsBySection(std::string_view section, bool filterByPaymentMethod) const override;

 private:
  // Changes the given row in place and is const only because the decorator's own members stay the
  // same.
  void ModifyIfNeeded(ShopItemData& row) const;
  // Returns the very list it was given, so the reference lives only as long as the argument.
  const ShopItemRows& ModifyAll(const ShopItemRows& rows) const;

  // Must not be null, since the calls are forwarded without a check.
  std::shared_ptr<IShopDataProvider> inner_;
  // Holds at most one modifier for each section name. It is filled by the constructor and not
  // changed afterwards.
  std::map<std::string, std::shared_ptr<IShopSectionModifier>, std::less<>> modifiers_;
};
