/*
 * Supplies fixed answers for the shop and premium interfaces, with writes that are dropped.
 * Nothing here publishes by itself: a change reaches listeners when the test pushes into the
 * public subjects and events that the accessors expose. Lookups that return a reference point at
 * empty member containers, so the stub must outlive the reference. Failed lookups differ in their
 * out arguments: some write a neutral value first, others leave the caller's object untouched.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rx/Subject.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IPurchasesStorage.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopStorage.h"
#include "features/shop/IShopVisualProvider.h"
#include "engine/task/Task.h"

// Bases for fakes of the shop's and premium's interfaces: every member a fake leaves alone answers
// "nothing there" (no rows, no premium, no save), so a fake scripts only what its test reads.

class PremiumServiceStub : public IPremiumService {
 public:
  bool IsInRenewalWindow() const override { return false; }
  // No end date goes together with the source None below; a fake that scripts a running premium
  // has to override both to stay consistent.
  std::optional<engine::DateTime> EndUtc() const override { return std::nullopt; }
  EPremiumSource Source() const override { return EPremiumSource::None; }
  bool AutoRenewing() const override { return false; }
  std::string SubscriptionSku() const override { return {}; }
  // Subscribers see what a test pushes into activeChanged; RefreshActive pushes nothing.
  engine::rx::Observable<bool> ActiveChanged() const override { return activeChanged.AsObservable(); }
  void RefreshActive() override {}
  engine::rx::Observable<engine::rx::Unit> Changed() const override { return changed.AsObservable(); }
  // Both overloads report that nothing was applied. A fake that overrides just one hides the other
  // for calls made through the fake's own type, while calls through IPremiumService still reach
  // both.
  bool ApplyDate(EPremiumSource, engine::DateTime, const std::string&, bool, bool) override { return false; }
  bool ApplyDate(EPremiumSource, engine::DateTime, const std::vector<std::string>&) override { return false; }
  void Revoke() override {}

  engine::rx::Subject<bool> activeChanged;
  engine::rx::Subject<engine::rx::Unit> changed;
};

// Conditions count as unsatisfied and both of their bounds are empty strings.
class PremiumDataProviderStub : public IPremiumDataProvider {
 public:
  // 1 rather than 0, so a caller that multiplies or divides by it keeps its number unchanged.
  float GetMaxFightSpeed() const override { return 1; }
  std::string GetConditionStart() const override { return {}; }
  std::string GetConditionEnd() const override { return {}; }
  bool IsConditionsSatisfied() const override { return false; }
};

// No settings: every template, picture and icon is none.
class ShopVisualProviderStub : public IShopVisualProvider {
 public:
  // Hands back a finished task, so a caller can await it like a real load and then meets the empty
  // answers below.
  engine::Task<> EnsureLoadedAsync() override { return engine::CompletedTask(); }
  engine::Template CategoryPrefab() const override { return {}; }
  engine::Template ProductsLinePrefab() const override { return {}; }
  std::shared_ptr<engine::Sprite> GetProductImage(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::Sprite> TryGetProductImage(const std::string&, const std::string&) const override {
    return nullptr;
  }
  std::shared_ptr<engine::Sprite> GetProductImageById(const std::string&) const override { return nullptr; }
  const ShopProductViewPrefab* GetProductPrefab(const std::string&) const override { return nullptr; }
  const ShopProductViewPrefab* GetProductDefaultPrefab() const override { return nullptr; }
  engine::Template GetOfferPrefab(const std::string&) const override { return {}; }
  std::shared_ptr<engine::Sprite> GetPriceSprite(EItemType) const override { return nullptr; }
};

// Reports itself ready while holding no rows, so readers go past their readiness check straight
// into the empty shop case.
class ShopDataProviderStub : public IShopDataProvider {
 public:
  bool IsReady() const override { return true; }
  void UpdateShopItemData(const std::string&, const ShopItemData&) override {}
  void RemoveShopItemData(std::string_view) override {}
  // The interface wants a reference, so the empty answer has to be a member: a local or temporary
  // would dangle. Both flags are ignored.
  const ShopItemRows& GetAllItemsData(bool, bool) const override { return noRows; }
  std::vector<std::string> GetAllSectionsNames() const override { return {}; }
  // The item is left as the caller passed it, unlike in the two price lookups below.
  bool TryGetItemData(std::string_view, ShopItemData&, bool) const override { return false; }
  bool TryGetSpriteNameByRewardId(std::string_view, std::string&) const override { return false; }
  // Writes None before failing, so a caller that ignores the result reads a defined value and not
  // a leftover.
  bool TryGetItemPriceType(std::string_view, EItemType& type) const override {
    type = EItemType::None;
    return false;
  }
  bool TryGetItemPriceUSD(std::string_view, float& price) const override {
    price = 0;
    return false;
  }
  ShopItemRows GetProductsBySection(std::string_view, bool) const override { return {}; }

  // Public and mutable: rows a test puts here come back from GetAllItemsData, while the other
  // lookups still find nothing.
  ShopItemRows noRows;
};

// Adding or setting an item stores nothing and raises nothing, so a later TryGetShopItemData still
// returns false.
class ShopStorageStub : public IShopStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return modelUpdated; }
  bool TryGetShopItemData(std::string_view, ShopItemSaveData&) const override { return false; }
  void AddShopItemData(const ShopItemSaveData&) override {}
  void SetShopItemData(std::string_view, const ShopItemSaveData&) override {}
  bool TryGetSubscriptionBuyDateTime(std::string_view, engine::DateTime& date) const override {
    date = engine::DateTime();
    return false;
  }
  void SetSubscriptionBuyDateTime(std::string_view, engine::DateTime) override {}

  engine::Event<> modelUpdated;
};

// Added purchases are dropped, so the list stays empty and the totals stay 0 until a fake
// overrides them.
class PurchasesStorageStub : public IPurchasesStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return modelUpdated; }
  engine::Event<>& OnProductPurchasesChanged() override { return productPurchasesChanged; }
  const std::vector<ProductInfoSave>& ProductPurchases() const override { return noPurchases; }
  void ClearProductPurchase() override {}
  // An unknown id yields a default record, not an error.
  ProductInfoSave GetProductPurchase(std::int32_t) const override { return {}; }
  void AddProductPurchase(const ProductInfoSave&) override {}
  void RemoveProductPurchase(std::int32_t) override {}
  float GetTotalSpentPurchases(EItemType) const override { return 0; }
  void SetTotalSpentPurchases(EItemType, float) override {}

  engine::Event<> modelUpdated;
  engine::Event<> productPurchasesChanged;
  std::vector<ProductInfoSave> noPurchases;
};
