#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/shop/ShopProductUiData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class IShopLocalizationProvider;
class IShopVisualProvider;
class ShopBuyButton;

// A small window of one product: its picture, its name and its price button.
class ShopProductPopup : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> _productIcon;
  engine::Ref<engine::ui::Text> _productName;
  engine::Ref<ShopBuyButton> _buyButton;

  void Initialize(const ShopProductUiData& record, const std::shared_ptr<IShopVisualProvider>& visualProvider,
                  const std::shared_ptr<IShopLocalizationProvider>& localizationProvider);
  void Show();
  void Hide();
};
