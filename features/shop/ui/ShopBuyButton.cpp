/*
 * Shows at most one of three buttons according to the price type and turns its clicks into a
 * single purchase stream. Init may run repeatedly: it resets the buttons, then fills and wires the
 * chosen one, while subscribers to the stream stay attached. Dispose drops the click handlers and
 * completes the stream.
 */
#include "features/shop/ui/ShopBuyButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopVisualProvider.h"

void ShopBuyButton::Init(const std::string&, EItemType currencyType, const std::string& price,
                         const std::shared_ptr<IShopVisualProvider>& visualProvider) {
  // Clearing the listeners before a button is chosen keeps a repeated Init from stacking handlers,
  // which would report one click several times.
  for (engine::ui::Button* button : {_purchaseButton.get(), _adsButton.get(), _storePriceButton.get()}) {
    if (!button) continue;
    button->gameObject().SetActive(false);
    button->onClick.RemoveAllListeners();
  }
  if (_storePriceText) _storePriceText->gameObject().SetActive(false);
  _shown = nullptr;
  switch (currencyType) {
    case EItemType::RUB:
    case EItemType::USD:
    case EItemType::Seeds: {
      _shown = _purchaseButton;
      if (_priceText) _priceText->SetText(price);
      if (_priceImage) _priceImage->SetSprite(visualProvider ? visualProvider->GetPriceSprite(currencyType) : nullptr);
      const engine::Color color =
          currencyType == EItemType::RUB ? _rubsColor : currencyType == EItemType::USD ? _usdColor : _seedsColor;
      if (_purchaseButton)
        if (auto* face = _purchaseButton->gameObject().GetComponent<engine::ui::Image>()) face->SetColor(color);
      break;
    }
    case EItemType::Ads:
      _shown = _adsButton;
      break;
    case EItemType::IAP:
    case EItemType::Subscription:
      _shown = _storePriceButton;
      if (_storePriceText) {
        _storePriceText->SetText(price);
        _storePriceText->gameObject().SetActive(true);
      }
      break;
    // Other types leave the three buttons hidden and _shown null, so ShownButton() returns null.
    default:
      return;
  }
  if (!_shown) return;
  _shown->gameObject().SetActive(true);
  // The lock is read at click time, so LockInteractable and UnlockInteractable take effect without
  // rewiring the button.
  _shown->onClick.AddListener([self = engine::Ref<ShopBuyButton>(this)] {
    if (self && self->_canPurchase) self->_onPurchaseClicked.OnNext();
  });
}

void ShopBuyButton::Dispose() {
  for (engine::ui::Button* button : {_purchaseButton.get(), _adsButton.get(), _storePriceButton.get()})
    if (button) button->onClick.RemoveAllListeners();
  _onPurchaseClicked.OnCompleted();
}
