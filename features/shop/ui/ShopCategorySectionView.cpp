/*
 * Builds one shop section: sets the title, instantiates a line object per entry of the category,
 * hands it its data and the shared services, and sizes the section to fit. The line views are kept
 * in creation order, and product lookup walks them until one finds the id.
 */
#include "features/shop/ui/ShopCategorySectionView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ui/ShopProductsLine.h"

void ShopCategorySectionView::Initialize(const ShopCategoryUiData& category, const ShopViewServices& services) {
  if (_sectionTitleText) _sectionTitleText->SetText(category.SectionName);
  engine::Transform* parent = _contentParent ? _contentParent.get() : &transform();
  const engine::Template line = services.Visual ? services.Visual->ProductsLinePrefab() : engine::Template{};
  if (line.IsValid())
    for (const auto& data : category.Lines) {
      engine::GameObject& made = engine::Instantiate(line, parent);
      auto* view = made.GetComponent<ShopProductsLine>();
      // Only objects that carry a ShopProductsLine count towards the height and take part in
      // lookup.
      if (!view) continue;
      view->Initialize(data, services);
      _lineViews.emplace_back(view);
    }
  // The section is as tall as its title and lines, so the screen's column stacks sections without overlap.
  if (auto* rect = gameObject().rectTransform()) {
    engine::Vector2 size = rect->sizeDelta();
    // With three line views the height is 90 + 400 * 3 = 1290; the width is left as it was.
    size.y = TitleHeight + LineHeight * static_cast<float>(_lineViews.size());
    rect->SetSizeDelta(size);
  }
}

ShopProductView* ShopCategorySectionView::FirstOrDefault(const std::string& productId) const {
  for (const auto& line : _lineViews)
    if (line)
      if (ShopProductView* found = line->FirstOrDefault(productId)) return found;
  return nullptr;
}
