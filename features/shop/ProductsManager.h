#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ITimeProvider.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/shop/IGrantedPurchasesStorage.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "features/shop/IPurchaseStrategy.h"
#include "features/shop/IPurchasesStorage.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopPurchaseController.h"
#include "startup/foundation/GameConfigSO.h"

namespace sdk::store {
class IPaymentChannel;
}

class PurchaseStrategy_GameCurrency;

// The one router of product purchases: the strategy of the product's price type takes the price, then the
// purchase is recorded, ProductBuyed lets the features grant the goods, PlayEvent_BuyInShop tells the goal
// trackers and the caller hears the outcome. A store order is confirmed to the payment channel once its
// goods were granted; orders the channel restores at start are granted once, after Init, under the rules of a
// live order: a test order only where test orders count (builds other than Prod), never one already granted
// and never one without a shop row; each restored order is finished either way. Without a time
// provider the premium advert's pause cannot be kept, so the advert is not shown.
class ProductsManager final : public IProductsManager, public IProductsEvents, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<
      IPurchasesStorage, IShopDataProvider, engine::di::Optional<ITimeProvider>,
      engine::di::Lazy<IShopPurchaseController>,
      engine::di::Optional<IPremiumService>, engine::di::Optional<IPremiumPackController>,
      engine::di::Optional<IPremiumSkuCatalog>, engine::di::Optional<IGrantedPurchasesStorage>,
      engine::di::Optional<sdk::store::IPaymentChannel>, engine::di::Optional<GameConfigSO>,
      engine::di::Optional<IAdPurchaseStrategy>, engine::di::Lazy<engine::di::List<IPurchaseResultHandler>>>;
  using Interfaces = engine::di::Implements<IProductsManager, IProductsEvents, engine::IDisposable>;

  ProductsManager(std::shared_ptr<IPurchasesStorage> purchasesStorage,
                  std::shared_ptr<IShopDataProvider> shopDataProvider, std::shared_ptr<ITimeProvider> timeProvider,
                  engine::di::Lazy<IShopPurchaseController> shopPurchaseController,
                  std::shared_ptr<IPremiumService> premiumService,
                  std::shared_ptr<IPremiumPackController> premiumPackController,
                  std::shared_ptr<IPremiumSkuCatalog> premiumSkuCatalog,
                  std::shared_ptr<IGrantedPurchasesStorage> grantedPurchases,
                  std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel,
                  std::shared_ptr<GameConfigSO> gameConfig, std::shared_ptr<IAdPurchaseStrategy> adStrategy,
                  engine::di::Lazy<engine::di::List<IPurchaseResultHandler>> resultHandlers);
  ~ProductsManager() override;

  // Registers the strategies (once), restores the premium advert's pause and starts the payment channel;
  // then grants the orders the channel restored meanwhile.
  void Init() override;
  // A premium product while premium is active, or a price type without a strategy, answers false (logged).
  void TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) override;

  engine::Event<const ShopData&, const ProductPurchaseArgs&>& ProductBuyed() override { return _productBuyed; }
  engine::Event<const PurchaseDetails&>& OnPurchaseHappened() override { return _purchaseHappened; }
  engine::Event<const std::string&, double>& OnStorePurchaseCompleted() override { return _storePurchaseCompleted; }
  engine::Event<const Analytics::Data::PurchaseIAPDetails&>& OnPurchase() override { return _purchase; }
  void ReceiveProduct(const ShopData& info, const ProductPurchaseArgs& args) override;

  // The enabled rows of the payment method that are available to purchase, as products, in row order.
  std::vector<ShopData> GetStoreProducts() const;
  // The position of the product's row in GetStoreProducts; -1 when it is not there.
  int GetProductIndex(const ShopData& info) const;
  // The product's repeat time less the time since its latest store purchase; the minimum span (available)
  // when it was never bought.
  engine::TimeSpan ProductTimeUntilAvailable(const ShopData& info) const;

  void Dispose() override;

 private:
  struct Registered {
    std::vector<EItemType> priceTypes;
    std::shared_ptr<PurchaseStrategy> strategy;
  };

  PurchaseStrategy* FindStrategy(EItemType priceType) const;
  void HandleResult(const PurchaseStrategyResult& result, ProductPurchaseArgs args, PurchaseStrategy* used);
  void Record(const ShopData& product, bool storePriced);
  void Complete(bool success, PurchaseStrategy* used, const std::function<void(bool)>& onPurchase);
  void RestorePremiumAdvertFlag();
  void AdvertisePremium();
  struct RestoredOrder {
    std::string productId;
    std::string orderId;
    bool sandbox = false;
  };
  bool SandboxAllowed() const;
  void OnOrderRestored(RestoredOrder order);
  void GrantRestoredOrder(const RestoredOrder& order);
  void ConfirmOrder(const std::string& orderKey, const std::string& transactionId);

  std::shared_ptr<IPurchasesStorage> _purchasesStorage;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<ITimeProvider> _timeProvider;
  engine::di::Lazy<IShopPurchaseController> _shopPurchaseController;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IPremiumPackController> _premiumPackController;
  std::shared_ptr<IPremiumSkuCatalog> _premiumSkuCatalog;
  std::shared_ptr<IGrantedPurchasesStorage> _grantedPurchases;
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
  std::shared_ptr<GameConfigSO> _gameConfig;
  std::shared_ptr<IAdPurchaseStrategy> _adStrategy;
  engine::di::Lazy<engine::di::List<IPurchaseResultHandler>> _resultHandlers;

  std::vector<Registered> _purchaseStrategies;
  PurchaseStrategy* _storePriceStrategy = nullptr;
  bool _initialized = false;
  bool _canShowPremiumAdvert = true;
  std::vector<RestoredOrder> _restoredOrders;
  engine::SubscriptionToken _restoreToken = 0;
  engine::rx::CompositeDisposable _advertExpiry;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  engine::Event<const ShopData&, const ProductPurchaseArgs&> _productBuyed;
  engine::Event<const PurchaseDetails&> _purchaseHappened;
  engine::Event<const std::string&, double> _storePurchaseCompleted;
  engine::Event<const Analytics::Data::PurchaseIAPDetails&> _purchase;
};
