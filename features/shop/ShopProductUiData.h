#pragma once

#include <cstdint>
#include <string>

#include "core/EItemType.h"
#include "engine/rx/Subject.h"

// What one product card of the shop screen draws. Each Init sets every field and then raises OnChanged
// once with the record itself, so a card redraws from a whole record.
struct ShopProductUiData {
  std::string Id;
  EItemType PriceType = EItemType::None;
  // The price to pay now, as text.
  std::string PriceValue;
  std::string ProductSpriteName;
  std::string ProductPrefabName;
  // Percent; 0 when the row has none or an unreadable one.
  float Discount = 0;
  std::int32_t ProductLimit = 0;
  std::int32_t ProductsLeftAmount = 0;
  // The reward multiplier of the row.
  float Modifier = 1;
  engine::rx::Subject<ShopProductUiData*> OnChanged;

  void Init(std::string id, EItemType priceType, std::string priceValue, std::string productSpriteName,
            std::string productPrefabName, float discount, std::int32_t purchaseLimit,
            std::int32_t currentPurchasesAmount, float modifier) {
    Id = std::move(id);
    PriceType = priceType;
    PriceValue = std::move(priceValue);
    ProductSpriteName = std::move(productSpriteName);
    ProductPrefabName = std::move(productPrefabName);
    Discount = discount;
    ProductLimit = purchaseLimit;
    ProductsLeftAmount = currentPurchasesAmount;
    Modifier = modifier;
    OnChanged.OnNext(this);
  }
};
