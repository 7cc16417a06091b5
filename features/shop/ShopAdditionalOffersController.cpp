/*
 * Adds extra offers to the shop and takes them out again. Adding a row publishes it in the
 * catalogue, records its offer state and then waits for a purchase with the same id. The first
 * such purchase ends the wait before the caller's callback runs. Removing a row also redraws the
 * shop when it is on screen.
 */
#include "features/shop/ShopAdditionalOffersController.h"

#include <algorithm>
#include <utility>

#include "core/TimeManager.h"
#include "engine/rx/Observable.h"
#include "features/offers/IOfferInteractionsStorage.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopUiController.h"

ShopAdditionalOffersController::ShopAdditionalOffersController(
    std::shared_ptr<IShopDataProvider> shopDataProvider, std::shared_ptr<IOfferInteractionsStorage> offerInteractionsStorage,
    std::shared_ptr<IOffersStateStorage> offersStateStorage, std::shared_ptr<IShopPurchaseController> shopPurchaseController,
    engine::di::Lazy<IShopUiController> shopUiController)
    : _shopDataProvider(std::move(shopDataProvider)),
      _offerInteractionsStorage(std::move(offerInteractionsStorage)),
      _offersStateStorage(std::move(offersStateStorage)),
      _shopPurchaseController(std::move(shopPurchaseController)),
      _shopUiController(std::move(shopUiController)) {}

// The purchase controller is shared and may outlive this object, so waiting callbacks are cut off
// here.
ShopAdditionalOffersController::~ShopAdditionalOffersController() { _purchaseSubscriptions.Dispose(); }

void ShopAdditionalOffersController::AddAdditionalOffer(std::function<void()> OnPurchase, const ShopItemData& data) {
  _additionalOffers.push_back(data);
  _shopDataProvider->UpdateShopItemData(data.Id, data);
  _offerInteractionsStorage->SetOfferIdNonBuy(data.Id);
  _offersStateStorage->SetOfferFirstOpenUtcIfAbsent(data.Id, TimeManager::UtcNow());
  // One subscription per added row, ended by its first purchase; the holder lets the callback end itself.
  auto self = std::make_shared<engine::rx::Disposable>();
  *self = _shopPurchaseController->OnItemPurchased().Subscribe(
      [id = data.Id, onPurchase = std::move(OnPurchase), storage = _offerInteractionsStorage,
       weak = std::weak_ptr<engine::rx::Disposable>(self)](const ProductPurchaseResult& result) {
        if (result.Id != id) return;
        const auto holder = weak.lock();
        if (!holder || !*holder) return;
        // The local copy keeps the subscription object alive while it is being disposed.
        const engine::rx::Disposable subscription = *holder;
        // Ended before the callback, so a purchase started from within it cannot run it a second
        // time.
        subscription->Dispose();
        if (onPurchase) onPurchase();
        storage->SetOfferIdNonBuy("");
      });
  _purchaseSubscriptions.Add(engine::rx::CreateDisposable([self] {
    if (*self) (*self)->Dispose();
  }));
}

void ShopAdditionalOffersController::RemoveAdditionalOffer(const std::string& id) {
  std::erase_if(_additionalOffers, [&id](const ShopItemData& row) { return row.Id == id; });
  _shopDataProvider->RemoveShopItemData(id);
  const std::shared_ptr<IShopUiController> shop = _shopUiController.Value();
  // A hidden shop is left alone, since showing it here would open it unasked.
  if (shop && shop->IsVisible()) {
    shop->Initialize();
    shop->Show();
  }
}
