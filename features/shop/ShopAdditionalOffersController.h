/*
 * Declares the controller that keeps the extra offer rows and links them to the catalogue, the
 * offer storages and the purchase event. A row lives both in its own list and in the catalogue, so
 * both must be changed together.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "features/shop/IShopAdditionalOffersController.h"

// Forward declarations are enough for the pointers below and keep these headers out of every
// includer.
class IOfferInteractionsStorage;
class IOffersStateStorage;
class IShopDataProvider;
class IShopPurchaseController;
class IShopUiController;

class ShopAdditionalOffersController final : public IShopAdditionalOffersController {
 public:
  // The shop screen is reached lazily: it rebuilds through the catalogue this controller fills.
  using Inject = engine::di::Deps<IShopDataProvider, IOfferInteractionsStorage, IOffersStateStorage,
                                  IShopPurchaseController, engine::di::Lazy<IShopUiController>>;
  ShopAdditionalOffersController(std::shared_ptr<IShopDataProvider> shopDataProvider,
                                 std::shared_ptr<IOfferInteractionsStorage> offerInteractionsStorage,
                                 std::shared_ptr<IOffersStateStorage> offersStateStorage,
                                 std::shared_ptr<IShopPurchaseController> shopPurchaseController,
                                 engine::di::Lazy<IShopUiController> shopUiController);
  ~ShopAdditionalOffersController() override;

  // `OnPurchase` may be empty; otherwise it runs on the first purchase whose result carries the
  // row's id.
  void AddAdditionalOffer(std::function<void()> OnPurchase, const ShopItemData& data) override;
  void RemoveAdditionalOffer(const std::string& id) override;

  // The live list in order of adding; adding or removing an offer can invalidate references into
  // it.
  const std::vector<ShopItemData>& AdditionalOffers() const { return _additionalOffers; }

 private:
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<IOfferInteractionsStorage> _offerInteractionsStorage;
  std::shared_ptr<IOffersStateStorage> _offersStateStorage;
  std::shared_ptr<IShopPurchaseController> _shopPurchaseController;
  engine::di::Lazy<IShopUiController> _shopUiController;
  std::vector<ShopItemData> _additionalOffers;
  // Holds the strong references to the subscription holders, which the callbacks see only weakly.
  engine::rx::CompositeDisposable _purchaseSubscriptions;
};
