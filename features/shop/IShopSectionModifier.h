#pragma once

#include <string>

#include "features/shop/ShopItemData.h"

// Adjusts the rows of one shop section as the catalogue hands them out.
class IShopSectionModifier {
 public:
  virtual ~IShopSectionModifier() = default;
  virtual std::string SectionName() const = 0;
  // The row to hand out; may be the same object, changed.
  virtual ShopItemData& Modify(ShopItemData& row) = 0;
};
