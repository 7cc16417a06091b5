#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/shop/ShopCategoryUiData.h"
#include "features/shop/ShopOfferUiData.h"
#include "features/shop/ui/ShopViewServices.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Text;
class VerticalLayoutGroup;
}  // namespace ui
}  // namespace engine
class CurrenciesView;
class PagedScrollRect;
class ShopCategorySectionView;
class ShopOfferView;
class ShopProductView;

// The shop screen: the balance and power on top, the strip of offers and the sections of product cards
// below it, and the close button. Escape closes it as the close button does.
class ShopScreenView : public engine::Component {
 public:
  static constexpr int WithoutOffersTopOffset = 150;
  static constexpr int WithOffersTopOffset = 470;
  // How far below the window's top edge the products area's offsets count from: under the top bar.
  static constexpr int ProductsAreaTop = 120;

  engine::Ref<engine::ui::CanvasGroup> _view;
  // The balance bar over the screen.
  engine::Ref<CurrenciesView> _currenciesView;
  engine::Ref<engine::ui::Text> _powerText;
  engine::Ref<PagedScrollRect> _pagedScrollRect;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::Transform> _categoriesParent;
  engine::Ref<engine::Transform> _offersParent;
  engine::Ref<engine::GameObject> _offersPanel;
  engine::Ref<engine::ui::VerticalLayoutGroup> _productsVerticalLayoutGroup;
  // The clipping viewport of the products: it starts under the title, and under the offer strip while
  // offers show, so a scrolled list never runs over the header.
  engine::Ref<engine::RectTransform> _productsViewport;

  void Initialize(const std::vector<ShopCategoryUiData>& categories,
                  const std::vector<std::shared_ptr<ShopOfferUiData>>& offers, ShopViewServices services);
  void Show();
  void Hide();
  ShopProductView* GetProductView(const std::string& productId) const;
  engine::ui::Button* CloseButton() const { return _closeButton.get(); }

  bool IsShown() const;
  const std::vector<engine::Ref<ShopCategorySectionView>>& CategoryViews() const { return _categoryViews; }
  std::vector<ShopOfferView*> OfferViews() const;

 protected:
  // Escape, the back button, clicks the close button while the shown screen is the view on top.
  void Awake() override;

 private:
  // The products area starts `topOffset` under the top bar.
  void PlaceProducts(int topOffset);

  ShopViewServices _services;
  std::vector<engine::Ref<ShopCategorySectionView>> _categoryViews;
};
