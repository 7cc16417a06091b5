/*
 * Fills a small product window from a record: the picture and name come from the two providers,
 * and the price goes to the buy button, which chooses its look by price type. Absent widgets are
 * skipped one by one. Initialize does not change whether the window is visible; Show and Hide do.
 */
#include "features/shop/ui/ShopProductPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopLocalizationProvider.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ui/ShopBuyButton.h"

void ShopProductPopup::Initialize(const ShopProductUiData& record,
                                  const std::shared_ptr<IShopVisualProvider>& visualProvider,
                                  const std::shared_ptr<IShopLocalizationProvider>& localizationProvider) {
  if (_productIcon) {
    auto picture = visualProvider ? visualProvider->GetProductImage(record.ProductSpriteName, record.Id) : nullptr;
    // Without a picture the image is disabled, and its sprite is cleared as well.
    _productIcon->SetEnabled(picture != nullptr);
    _productIcon->SetSprite(std::move(picture));
  }
  if (_productName && localizationProvider) _productName->SetText(localizationProvider->GetShopProductNameLocalized(record.Id));
  if (_buyButton) _buyButton->Init(record.Id, record.PriceType, record.PriceValue, visualProvider);
}

void ShopProductPopup::Show() { gameObject().SetActive(true); }

void ShopProductPopup::Hide() { gameObject().SetActive(false); }
