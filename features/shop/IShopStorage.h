#pragma once

#include <string>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "features/shop/ShopItemSaveData.h"

// The shop's saved per-row state and subscription buy dates.
class IShopStorage {
 public:
  virtual ~IShopStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  // The first entry of the id; false when nothing is saved for it.
  virtual bool TryGetShopItemData(std::string_view id, ShopItemSaveData& data) const = 0;
  virtual void AddShopItemData(const ShopItemSaveData& data) = 0;
  // Replaces the entry of the id in its place, or appends one.
  virtual void SetShopItemData(std::string_view id, const ShopItemSaveData& data) = 0;
  virtual bool TryGetSubscriptionBuyDateTime(std::string_view id, engine::DateTime& date) const = 0;
  virtual void SetSubscriptionBuyDateTime(std::string_view id, engine::DateTime date) = 0;
};
