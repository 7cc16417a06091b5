#pragma once

#include <string>
#include <string_view>

// The shop's texts: product names and descriptions by product id, section titles by section name.
class IShopLocalizationProvider {
 public:
  virtual ~IShopLocalizationProvider() = default;
  virtual std::string GetShopProductNameLocalized(std::string_view productId) = 0;
  virtual std::string GetShopProductDescriptionLocalized(std::string_view productId) = 0;
  virtual std::string GetShopCategoryNameLocalized(std::string_view category) = 0;
  virtual void Initialize() = 0;
};
