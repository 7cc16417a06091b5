/*
 * Declares a component that fills itself with product cards once given a line's data, and finds a
 * card by product id.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/shop/ShopProductsLineUiData.h"
#include "features/shop/ui/ShopViewServices.h"

namespace engine {
class Transform;
}
class ShopProductView;

// One line of product cards, made from the visual settings' card templates.
class ShopProductsLine : public engine::Component {
 public:
  // Optional: when unset, the cards go under the line's own transform.
  engine::Ref<engine::Transform> _productsParent;

  void Initialize(const ShopProductsLineUiData& line, const ShopViewServices& services);
  ShopProductView* FirstOrDefault(const std::string& productId) const;
  const std::vector<engine::Ref<ShopProductView>>& ProductViews() const { return _productViews; }

 private:
  std::vector<engine::Ref<ShopProductView>> _productViews;
};
