#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ShopCurrencyTypeIconData.h"

// The shop's visual settings, a data asset of the content: the screen and popup templates by name, the card,
// section and line templates, the product pictures and the price icons. Templates are looked up among the
// registered ones when the asset is read.
class ShopVisualSettings final : public engine::Object {
 public:
  std::string _shopScreenView;
  std::string _notEnoughPopupView;
  std::vector<std::shared_ptr<engine::Sprite>> _shopProductsImages;
  std::vector<ShopProductViewPrefab> _shopProductViews;
  engine::Template _shopCategorySectionPrefab;
  engine::Template _shopProductsLinePrefab;
  std::vector<engine::Template> _shopOfferViews;
  std::vector<ShopCurrencyTypeIconData> _currencySprites;

  // Throws InvalidData on content of another shape, or naming a template that is not registered.
  static std::shared_ptr<engine::Object> Read(const engine::Json& content);
};
