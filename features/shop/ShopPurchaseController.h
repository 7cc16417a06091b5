#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "features/offers/IAdsController.h"
#include "features/offers/IOfferInteractionsStorage.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopItemLimitsController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopStorage.h"

// The one entry that buys shop rows: the ladder step and discount give the price, the limit, the balance or
// a loaded ad decide whether it can be bought, the products manager takes it, and a completed purchase
// records the price paid, counts against the limit and is published.
class ShopPurchaseController final : public IShopPurchaseController, public IPurchaseResultHandler {
 public:
  static constexpr const char* PriceSeparator = ",";

  using Inject = engine::di::Deps<IShopDataProvider, IShopItemLimitsController, IShopStorage,
                                  engine::di::Optional<INotEnoughPopupController>,
                                  engine::di::Optional<IOfferInteractionsStorage>,
                                  engine::di::Optional<IOffersStateStorage>, engine::di::Optional<IAdsController>,
                                  engine::di::Lazy<IProductsManager>>;
  using Interfaces = engine::di::Implements<IShopPurchaseController, IPurchaseResultHandler>;

  ShopPurchaseController(std::shared_ptr<IShopDataProvider> shopDataProvider,
                         std::shared_ptr<IShopItemLimitsController> limits, std::shared_ptr<IShopStorage> shopStorage,
                         std::shared_ptr<INotEnoughPopupController> notEnoughPopup,
                         std::shared_ptr<IOfferInteractionsStorage> offerInteractions,
                         std::shared_ptr<IOffersStateStorage> offersState, std::shared_ptr<IAdsController> ads,
                         engine::di::Lazy<IProductsManager> productsManager);

  engine::rx::Observable<ProductPurchaseResult> OnItemPurchased() const override {
    return _itemPurchased.AsObservable();
  }
  bool IsEnoughToPurchase(const std::string& id, bool showPopup) override;
  bool IsItemAvailableToPurchase(const std::string& id) override;
  std::string GetCurrentPrice(const std::string& id) override;
  std::int32_t GetDiscount(const std::string& id) override;
  void Purchase(const std::string& id, std::function<void(bool)> onResult, EMechanicName mechanicName,
                EMechanicDetail mechanicDetail) override;
  void HandleItemPurchasedSuccessfully(const std::string& id) override;
  void HandlePurchasedItem(const std::string& sku, bool fromShop) override;

 private:
  // The ladder step due now (the whole price for a single one); empty, logged, on a bad row.
  std::string GetCurrentPriceFromPricesArray(const std::string& id, const ShopItemData& row, EItemType type);
  void ApplyPurchasedProduct(const std::string& id, const ShopItemData& row, const std::string& price);

  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<IShopItemLimitsController> _limits;
  std::shared_ptr<IShopStorage> _shopStorage;
  std::shared_ptr<INotEnoughPopupController> _notEnoughPopup;
  std::shared_ptr<IOfferInteractionsStorage> _offerInteractions;
  std::shared_ptr<IOffersStateStorage> _offersState;
  std::shared_ptr<IAdsController> _ads;
  engine::di::Lazy<IProductsManager> _productsManager;
  engine::rx::Subject<ProductPurchaseResult> _itemPurchased;
  bool _canPurchase = true;
};
