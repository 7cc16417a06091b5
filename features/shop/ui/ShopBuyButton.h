#pragma once

#include <memory>
#include <string>

#include "core/EItemType.h"
#include "engine/math/Color.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class IShopVisualProvider;

// The price button of a product card: a game-currency button with the price and its icon, an ad button or a
// store-price button, by the product's price type. A click on the shown button is reported while unlocked.
class ShopBuyButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _priceText;
  engine::Ref<engine::ui::Image> _priceImage;
  engine::Ref<engine::ui::Button> _purchaseButton;
  engine::Ref<engine::ui::Button> _adsButton;
  engine::Ref<engine::ui::Button> _storePriceButton;
  engine::Ref<engine::ui::Text> _storePriceText;
  engine::Color _rubsColor;
  engine::Color _seedsColor;
  engine::Color _usdColor;

  // `price`: the price text of game currencies, the display price of store prices.
  void Init(const std::string& id, EItemType currencyType, const std::string& price,
            const std::shared_ptr<IShopVisualProvider>& visualProvider);
  void LockInteractable() { _canPurchase = false; }
  void UnlockInteractable() { _canPurchase = true; }
  bool CanPurchase() const { return _canPurchase; }
  engine::rx::Observable<engine::rx::Unit> OnPurchaseClicked() const { return _onPurchaseClicked.AsObservable(); }
  // The button shown for the current price type; null for none.
  engine::ui::Button* ShownButton() const { return _shown.get(); }
  void Dispose();

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  bool _canPurchase = true;
  engine::Ref<engine::ui::Button> _shown;
  engine::rx::Subject<engine::rx::Unit> _onPurchaseClicked;
};
