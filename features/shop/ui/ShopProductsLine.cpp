/*
 * Makes one card per product of a line, in order, and hands each its record and the shared
 * services; the list of made cards then answers lookups by product id.
 */
#include "features/shop/ui/ShopProductsLine.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ui/ShopProductView.h"

// Nothing is cleared first, so a second call adds its cards after the earlier ones.
void ShopProductsLine::Initialize(const ShopProductsLineUiData& line, const ShopViewServices& services) {
  engine::Transform* parent = _productsParent ? _productsParent.get() : &transform();
  for (const auto& product : line.Products) {
    const ShopProductViewPrefab* prefab = services.Visual ? services.Visual->GetProductPrefab(product->ProductPrefabName) : nullptr;
    // A product without a template is logged and skipped, so positions in _productViews can differ
    // from those in line.Products.
    if (!prefab) {
      engine::Log::Error("[ShopProductsLine]: Product view prefab could not be found for product " + product->Id + ".");
      continue;
    }
    engine::GameObject& made = engine::Instantiate(prefab->Template, parent);
    auto* view = made.GetComponent<ShopProductView>();
    if (!view) continue;
    view->Initialize(product, services, EMechanicName::Shop, EMechanicDetail::Shop);
    _productViews.emplace_back(view);
  }
}

ShopProductView* ShopProductsLine::FirstOrDefault(const std::string& productId) const {
  for (const auto& view : _productViews)
    if (view && view->ProductId() == productId) return view.get();
  return nullptr;
}
