/*
 * Offers one shop save through several narrow interfaces: item records, subscription dates, the
 * premium entitlement and a trigger for an immediate save. They all work on the Model held by the
 * base class, so a change made through one is seen through the others. The trigger has an event of
 * its own, apart from the model's update event.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/shop/IPremiumEntitlementStorage.h"
#include "features/shop/IShopStorage.h"
#include "features/shop/ISubscriptionEndDateStorage.h"
#include "features/shop/ShopModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "playerdata/ICloudSaveTrigger.h"

// Holds and persists the shop's save, with the premium entitlement in it. Writes that would be lost, made
// before the save is loaded, are refused with an error rather than kept in a model the load replaces.
class ShopStorage final : public AbstractPlayerDataStorage<ShopModel>,
                          public IShopStorage,
                          public ISubscriptionEndDateStorage,
                          public IPremiumEntitlementStorage,
                          public ICloudSaveTrigger {
 public:
  using Interfaces = engine::di::Implements<IShopStorage, ISubscriptionEndDateStorage, IPremiumEntitlementStorage,
                                            ICloudSaveTrigger, IPlayerDataStorage, engine::IDisposable>;

  // Forwards to the base class's event, so subscribers coming through an interface get the same
  // one.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }

  bool TryGetShopItemData(std::string_view id, ShopItemSaveData& data) const override;
  void AddShopItemData(const ShopItemSaveData& data) override;
  void SetShopItemData(std::string_view id, const ShopItemSaveData& data) override;
  bool TryGetSubscriptionBuyDateTime(std::string_view id, engine::DateTime& date) const override;
  void SetSubscriptionBuyDateTime(std::string_view id, engine::DateTime date) override;

  bool ContainsSubscriptionEndDate(std::string_view subscriptionId) const override;
  bool TryGetSubscriptionEndDate(std::string_view subscriptionId, engine::DateTime& date) const override;
  void SetSubscriptionEndDate(std::string_view subscriptionId, engine::DateTime date) override;

  std::shared_ptr<const PremiumEntitlementSaveData> Premium() override;
  void SetPremium(std::shared_ptr<const PremiumEntitlementSaveData> premium) override;
  const EndDates& LegacyEndDates() const override;
  // Legacy dates and subscription end dates are one map, so this follows the rules of
  // SetSubscriptionEndDate: an empty sku is ignored and a call without a model is refused.
  void SetLegacyEndDate(std::string_view sku, engine::DateTime endUtc) override { SetSubscriptionEndDate(sku, endUtc); }
  void ClearLegacyEndDates() override;
  void SaveNow() override;

  void Dispose() override;

 private:
  // False, with an error naming the operation, while there is no model; the caller then has to
  // return without writing.
  bool Loaded(const char* operation) const;
  // Creates an empty model when there is none, so the caller gets something to write to in either
  // case.
  ShopModel& Edit();

  engine::Event<EMetaSavePriority> _onSaveTriggered;
};
