#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/EItemType.h"
#include "engine/DateTime.h"
#include "engine/rx/Subject.h"

// What one offer card of the shop's offer strip draws. Each Init sets every field and then raises OnChanged
// once with the record itself.
struct ShopOfferUiData {
  engine::rx::Subject<ShopOfferUiData*> OnChanged;
  std::string Id;
  EItemType PriceType = EItemType::None;
  std::string PriceValue;
  std::string ProductSpriteName;
  std::string ProductPrefabName;
  std::int32_t ProductLimit = 0;
  std::int32_t ProductsLeftAmount = 0;
  std::int32_t Discount = 0;
  // End of the offer's window, UTC.
  engine::DateTime EndDate;
  // What the card's info button runs instead of the reward window; empty for none.
  std::function<void()> CustomInfoShown;

  void Init(std::string id, EItemType priceType, std::string priceValue, std::string productSpriteName,
            std::string productPrefabName, std::int32_t discount, engine::DateTime endDate,
            std::int32_t productLimit, std::int32_t productsLeftAmount, std::function<void()> customInfoShown) {
    Id = std::move(id);
    PriceType = priceType;
    PriceValue = std::move(priceValue);
    ProductSpriteName = std::move(productSpriteName);
    ProductPrefabName = std::move(productPrefabName);
    Discount = discount;
    EndDate = endDate;
    ProductLimit = productLimit;
    ProductsLeftAmount = productsLeftAmount;
    CustomInfoShown = std::move(customInfoShown);
    OnChanged.OnNext(this);
  }
};
