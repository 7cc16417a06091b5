#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/currency/CurrencyContainer.h"

// A good of the catalogue, built from its row: prices as one-entry rouble containers.
class GoodInfo {
 public:
  static constexpr std::string_view LocalizedNameKeyPrefix = "Goods/good.name.";
  static constexpr char GoodIdSeparator = '_';

  std::string goodID;
  CurrencyContainer buyPrice;
  CurrencyContainer sellPrice;
  std::int32_t iconID = 0;

  std::string localizedNameKey() const { return LocalizedNameKey(goodID); }
  // "Goods/good.name." followed by the id.
  static std::string LocalizedNameKey(std::string_view id) {
    return std::string(LocalizedNameKeyPrefix) + std::string(id);
  }
};
