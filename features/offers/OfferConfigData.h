#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// One row of the Offers table: a timed offer sold for a store product, with its reward, limits and texts.
// Within a group the first eligible row wins, so the table's order counts.
struct OfferConfigData {
  std::string OfferID;
  std::string SKUID;
  bool IsActive = false;
  // Minutes the offer runs; 0 or less: one day.
  std::int32_t OfferDurationM = 0;
  std::string RewardID;
  std::string Conditions;
  // Purchases over the player's lifetime; 0 or less: unlimited.
  std::int32_t OfferBuyAmountMax = 0;
  std::string OfferGroupID;
  std::string OfferTitleLoc;
  std::string OfferDescriptionLoc;
  std::string ShopTitleLoc;
  std::string ShopDescriptionLoc;
  std::string OfferWindowPrefabID;
  std::string OfferShopPrefabID;
  std::string OfferIconPrefabID;
  // Above 0 the window shows the sale title, and with ShowOldPrice a struck-out old price.
  float SaleDiscount = 0;
  std::string SaleTitleLoc;
  std::string SaleDescriptionLoc;
  std::string AppStorePrice;
  // The store price with a decimal point, as "4.99".
  std::string GooglePlayPrice;
  bool AvailableInShop = false;
  bool ShowOldPrice = false;

  DROMAK_RECORD(OfferConfigData, OfferID, SKUID, IsActive, OfferDurationM, RewardID, Conditions, OfferBuyAmountMax,
                OfferGroupID, OfferTitleLoc, OfferDescriptionLoc, ShopTitleLoc, ShopDescriptionLoc,
                OfferWindowPrefabID, OfferShopPrefabID, OfferIconPrefabID, SaleDiscount, SaleTitleLoc,
                SaleDescriptionLoc, AppStorePrice, GooglePlayPrice, AvailableInShop, ShowOldPrice)

  friend bool operator==(const OfferConfigData&, const OfferConfigData&) = default;
};

DROMAK_TYPE(OfferConfigData, "OfferConfigData")
