/*
 * Declares a component that draws one shop category and gives access to its lines and cards.
 * Initialize fills the list that FirstOrDefault and LineViews read.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/shop/ShopCategoryUiData.h"
#include "features/shop/ui/ShopViewServices.h"

namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine
class ShopProductView;
class ShopProductsLine;

// One section of the shop screen: its title and its lines of cards.
class ShopCategorySectionView : public engine::Component {
 public:
  // Initialize counts TitleHeight once and LineHeight per line view, so changing either resizes
  // the sections.
  static constexpr float TitleHeight = 90;
  static constexpr float LineHeight = 400;

  engine::Ref<engine::ui::Text> _sectionTitleText;
  engine::Ref<engine::Transform> _contentParent;

  void Initialize(const ShopCategoryUiData& category, const ShopViewServices& services);
  ShopProductView* FirstOrDefault(const std::string& productId) const;
  const std::vector<engine::Ref<ShopProductsLine>>& LineViews() const { return _lineViews; }

 private:
  // In the order of category.Lines; FirstOrDefault returns the first match in this order.
  std::vector<engine::Ref<ShopProductsLine>> _lineViews;
};
