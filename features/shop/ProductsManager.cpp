/*
 * Routes a purchase to the strategy of its price type and carries the answer through recording,
 * granting and confirmation. TryPurchase picks the strategy, HandleResult raises the events and
 * records, and Complete gives the outcome to the caller and may start the premium advert. Orders
 * restored by the payment channel take a second path: OnOrderRestored queues them until Init has
 * run, then GrantRestoredOrder tests and grants them. Init must come before TryPurchase, since no
 * price type has a strategy until then. The shared _alive flag tells late callbacks whether the
 * manager may still be used.
 */
#include "features/shop/ProductsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/MEvent.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/shop/ItemTypeExtensions.h"
#include "features/shop/PurchaseStrategy_GameCurrency.h"
#include "features/shop/PurchaseStrategy_StorePrice.h"
#include "sdk/store/PaymentChannel.h"

namespace {

constexpr double kPremiumAdvertMinutes = 2;

// The coroutine holds its own share of the flag, so the test after the wait is valid even when the
// manager is already destroyed; a flag turned false drops the action.
engine::Task<> AfterDelay(std::shared_ptr<bool> alive, double seconds, std::function<void()> action) {
  co_await engine::Delay(engine::WaitDuration(static_cast<float>(seconds)));
  if (*alive) action();
}

}  // namespace

ProductsManager::ProductsManager(std::shared_ptr<IPurchasesStorage> purchasesStorage,
                                 std::shared_ptr<IShopDataProvider> shopDataProvider,
                                 std::shared_ptr<ITimeProvider> timeProvider,
                                 engine::di::Lazy<IShopPurchaseController> shopPurchaseController,
                                 std::shared_ptr<IPremiumService> premiumService,
                                 std::shared_ptr<IPremiumPackController> premiumPackController,
                                 std::shared_ptr<IPremiumSkuCatalog> premiumSkuCatalog,
                                 std::shared_ptr<IGrantedPurchasesStorage> grantedPurchases,
                                 std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel,
                                 std::shared_ptr<GameConfigSO> gameConfig,
                                 std::shared_ptr<IAdPurchaseStrategy> adStrategy,
                                 engine::di::Lazy<engine::di::List<IPurchaseResultHandler>> resultHandlers)
    : _purchasesStorage(std::move(purchasesStorage)),
      _shopDataProvider(std::move(shopDataProvider)),
      _timeProvider(std::move(timeProvider)),
      _shopPurchaseController(std::move(shopPurchaseController)),
      _premiumService(std::move(premiumService)),
      _premiumPackController(std::move(premiumPackController)),
      _premiumSkuCatalog(std::move(premiumSkuCatalog)),
      _grantedPurchases(std::move(grantedPurchases)),
      _paymentChannel(std::move(paymentChannel)),
      _gameConfig(std::move(gameConfig)),
      _adStrategy(std::move(adStrategy)),
      _resultHandlers(std::move(resultHandlers)) {
  // Restored orders may come before the saves are loaded: they wait for Init.
  if (_paymentChannel)
    _restoreToken = _paymentChannel->OnPurchaseRestored.Subscribe(
        [this](const std::string& productId, const std::string& orderId, bool sandbox) {
          OnOrderRestored({productId, orderId, sandbox});
        });
}

ProductsManager::~ProductsManager() { Dispose(); }

// The flag is cleared first, so a strategy answer or delayed advert that arrives later leaves the
// manager alone. The token is set back to 0, so the destructor's call after an explicit Dispose
// does not unsubscribe twice.
void ProductsManager::Dispose() {
  *_alive = false;
  _advertExpiry.Clear();
  if (_paymentChannel && _restoreToken) _paymentChannel->OnPurchaseRestored.Unsubscribe(_restoreToken);
  _restoreToken = 0;
  _productBuyed.Clear();
  _purchaseHappened.Clear();
}

void ProductsManager::Init() {
  // A second Init (after a cloud save was applied) keeps the strategies of the first.
  if (_purchaseStrategies.empty()) {
    // Registered once because purchases under way hold raw strategy pointers and
    // _storePriceStrategy points into this list; rebuilding it would leave them dangling.
    _purchaseStrategies.push_back(
        {{EItemType::RUB, EItemType::USD, EItemType::Seeds}, std::make_shared<PurchaseStrategy_GameCurrency>()});
    // Without an ad strategy the Ads type stays unregistered, so TryPurchase answers false for it.
    if (_adStrategy) _purchaseStrategies.push_back({{EItemType::Ads}, _adStrategy});
    auto store = std::make_shared<PurchaseStrategy_StorePrice>(_paymentChannel, SandboxAllowed());
    // The raw pointer is taken before the move; the list owns the object from the next line on.
    _storePriceStrategy = store.get();
    _purchaseStrategies.push_back({{EItemType::IAP, EItemType::Subscription}, std::move(store)});
  }
  RestorePremiumAdvertFlag();
  // Set before the channel starts, so an order restored during or after Initialize is granted
  // directly and not queued.
  _initialized = true;
  // The store starts with the routing; the orders it restores once ready are granted from here on.
  if (_paymentChannel && !_paymentChannel->IsReady()) _paymentChannel->Initialize();
  // The queue is emptied before the loop, so an Init reached again from a grant finds nothing to
  // repeat.
  auto restored = std::move(_restoredOrders);
  _restoredOrders.clear();
  for (const auto& order : restored) GrantRestoredOrder(order);
}

// The store strategy receives this answer once, at the first Init, while each restored order asks
// for it again.
bool ProductsManager::SandboxAllowed() const {
  return !_gameConfig || _gameConfig->BuildEnvironment != EBuildEnvironment::Prod;
}

PurchaseStrategy* ProductsManager::FindStrategy(EItemType priceType) const {
  // Registration order decides: if two entries held the same price type, the first would win.
  for (const auto& pair : _purchaseStrategies)
    if (std::find(pair.priceTypes.begin(), pair.priceTypes.end(), priceType) != pair.priceTypes.end())
      return pair.strategy.get();
  return nullptr;
}

void ProductsManager::TryPurchase(const ShopData& info, const ProductPurchaseArgs& args) {
  if (_premiumSkuCatalog && _premiumService && _premiumSkuCatalog->IsPremiumSku(info.Sku) &&
      _premiumService->IsActive()) {
    // The end may have no value; the message then shows an empty date and still names the source.
    const auto end = _premiumService->EndUtc();
    const std::string reason = fmt::format("премиум активен до {} ({})", end ? end->ToString("o") : std::string(),
                                           engine::Enum::ToString(_premiumService->Source()));
    engine::Log::Warning("[ProductsManager] покупка премиума " + info.Sku + " отменена: " + reason);
    if (args.OnPurchase) args.OnPurchase(false);
    return;
  }
  PurchaseStrategy* strategy = FindStrategy(info.PriceCurrency);
  if (!strategy) {
    engine::Log::Error("[ProductsManager] No purchase strategy for the price type " +
                       engine::Enum::ToString(info.PriceCurrency) + ": '" + info.ID + "' is not bought.");
    if (args.OnPurchase) args.OnPurchase(false);
    return;
  }
  // The strategy may answer long after this call. An expired pointer means the manager was
  // destroyed, a false flag that it was disposed, so both are tested before `this` is touched.
  std::weak_ptr<bool> alive = _alive;
  strategy->StartPurchase(
      info,
      [this, alive, args, strategy](const PurchaseStrategyResult& result) {
        const auto live = alive.lock();
        if (!live || !*live) {
          if (args.OnPurchase) args.OnPurchase(false);
          return;
        }
        ProductPurchaseArgs copy = args;
        const auto onPurchase = args.OnPurchase;
        // The caller's callback is wrapped so that each outcome passes through Complete, which
        // needs to know the strategy used. The flag is tested again because a ProductBuyed
        // listener may dispose the manager in the middle of HandleResult; the caller then still
        // hears the real outcome, without the advert step.
        copy.OnPurchase = [this, alive, strategy, onPurchase](bool success) {
          const auto stillLive = alive.lock();
          if (stillLive && *stillLive) Complete(success, strategy, onPurchase);
          else if (onPurchase) onPurchase(success);
        };
        HandleResult(result, std::move(copy), strategy);
      },
      static_cast<EMechanicDetail>(args.MechanicDetail), args.WindowId);
}

void ProductsManager::HandleResult(const PurchaseStrategyResult& result, ProductPurchaseArgs args,
                                   PurchaseStrategy* used) {
  static_cast<void>(used);
  if (!result.success) {
    // Called without a test for empty: TryPurchase always puts its wrapper here, even when the
    // caller gave no callback.
    args.OnPurchase(false);
    return;
  }
  // Compares strategies, not price types, so IAP and Subscription both count as store priced,
  // while a product in RUB finds another strategy and skips the whole block.
  const bool storePriced = _storePriceStrategy && FindStrategy(result.product.PriceCurrency) == _storePriceStrategy;
  if (storePriced) {
    PurchaseDetails details;
    // Subscriptions are reported under the IAP name too.
    details.MechanicName = engine::Enum::ToString(EItemType::IAP);
    details.MechanicDetail = args.PurchaseSection;
    details.ObjectName = result.product.ID;
    details.OrderId = result.OrderId;
    details.OrderName = result.product.Sku;
    details.Revenue = result.Revenue;
    details.Currency = result.ISO;
    details.From = args.PurchaseFrom;
    details.WindowId = args.WindowId;
    details.Discount = args.PurchaseDiscount;
    details.IsSandbox = result.IsSandbox;
    // Changes this call's own copy of the arguments, which ProductBuyed passes on below; its
    // listeners therefore see the IAP mechanic for a store purchase.
    args.MechanicName = static_cast<std::int32_t>(EMechanicName::IAP);
    _purchaseHappened.Raise(details);
    double billed = 0;
    // Revenue is text with a decimal point whatever the device's language: "4.99" gives 4.99. Text
    // that cannot be parsed counts as 0, and the events are raised all the same.
    if (!engine::TryParseDouble(result.Revenue, engine::CultureInfo::Invariant(), billed)) billed = 0;
    _storePurchaseCompleted.Raise(result.product.Sku, billed);
    Analytics::Data::PurchaseIAPDetails store;
    store.LocalizedPrice = billed;
    store.IsoCurrencyCode = result.ISO;
    store.ProductId = result.product.Sku;
    store.IsSandbox = result.IsSandbox;
    store.OrderId = result.OrderId;
    store.WindowId = args.WindowId;
    store.TransactionId = result.TransactionId;
    _purchase.Raise(store);
  }
  // Recorded before the goods are granted, so a ProductBuyed listener that asks for the spent
  // total or the repeat time already sees this purchase.
  Record(result.product, storePriced);
  _productBuyed.Raise(result.product, args);
  // Follows the grant on purpose: if the game stops earlier, the order is neither marked nor
  // confirmed and can still be restored and granted. An order without an id is marked under its
  // transaction id.
  if (storePriced) ConfirmOrder(result.OrderId.empty() ? result.TransactionId : result.OrderId, result.TransactionId);
  PlayEvent_BuyInShop bought;
  bought.productInfo = result.product;
  MEvent::Trigger(bought);
  args.OnPurchase(true);
}

// Adds the purchase to the running total of its price type. A game-currency price of 300 on a
// total of 1200 gives 1500, an advert adds 1, and a store product adds its USD price, or nothing
// when no such price is found. The dated history takes store purchases alone, under the Sku that
// ProductTimeUntilAvailable looks up.
void ProductsManager::Record(const ShopData& product, bool storePriced) {
  const EItemType type = product.PriceCurrency;
  if (storePriced) _purchasesStorage->AddProductPurchase({product.Sku, TimeManager::UtcNow()});
  float total = _purchasesStorage->GetTotalSpentPurchases(type);
  if (ItemTypeExtensions::IsGameCurrencyBased(type)) {
    total += static_cast<float>(product.PriceQuantity);
  } else if (type == EItemType::Ads) {
    total += 1;
  } else if (ItemTypeExtensions::IsStoreCurrencyBased(type)) {
    float usd = 0;
    if (_shopDataProvider->TryGetItemPriceUSD(product.ID, usd)) total += usd;
  }
  _purchasesStorage->SetTotalSpentPurchases(type, total);
}

void ProductsManager::ConfirmOrder(const std::string& orderKey, const std::string& transactionId) {
  // Marked before the store is told: if the game stops between the two steps, the order comes
  // back, is found granted and is merely finished. With the steps swapped, a stop could leave a
  // finished order without its mark.
  if (_grantedPurchases) _grantedPurchases->MarkGranted(orderKey);
  if (_paymentChannel) _paymentChannel->ConfirmPurchase(transactionId.empty() ? orderKey : transactionId);
}

void ProductsManager::Complete(bool success, PurchaseStrategy* used,
                               const std::function<void(bool)>& onPurchase) {
  // The test of `used` keeps a null strategy from matching an absent ad strategy. The time
  // provider is required here because AdvertisePremium uses it without a test.
  if (used && used == _adStrategy.get() && _canShowPremiumAdvert && _timeProvider && _premiumService &&
      !_premiumService->IsActive())
    AdvertisePremium();
  if (onPurchase) onPurchase(success);
}

void ProductsManager::AdvertisePremium() {
  const auto pack = _premiumPackController;
  // The action captures the pack and not `this`; the offer opens one second later unless the
  // manager is disposed by then.
  if (pack) AfterDelay(_alive, 1, [pack] { pack->Show(false); }).Forget();
  _canShowPremiumAdvert = false;
  _timeProvider->TryStartEvent(ETimeProviderEvent::PremiumAdvertisement, TimeManager::UtcNow(),
                               engine::TimeSpan::FromMinutes(kPremiumAdvertMinutes));
  // Dropping the previous subscription keeps at most one expiry listener, however often the advert
  // runs.
  _advertExpiry.Clear();
  _advertExpiry.Add(_timeProvider->OnEventExpired(ETimeProviderEvent::PremiumAdvertisement).Subscribe([this] {
    _canShowPremiumAdvert = true;
  }));
}

// Carries the pause over a restart: with a two-minute pause begun 30 seconds ago, the advert stays
// blocked until the stored event expires. An event that was never stored, or has run out, allows
// the advert at once.
void ProductsManager::RestorePremiumAdvertFlag() {
  if (!_timeProvider) return;
  bool expired = false;
  const bool stored = _timeProvider->TryLoadEvent(ETimeProviderEvent::PremiumAdvertisement, expired);
  _advertExpiry.Clear();
  if (!stored || expired) {
    _canShowPremiumAdvert = true;
    return;
  }
  _canShowPremiumAdvert = false;
  _advertExpiry.Add(_timeProvider->OnEventExpired(ETimeProviderEvent::PremiumAdvertisement).Subscribe([this] {
    _canShowPremiumAdvert = true;
  }));
}

// Grants through the same event as a purchase but takes no price, records nothing and does not
// call args.OnPurchase.
void ProductsManager::ReceiveProduct(const ShopData& info, const ProductPurchaseArgs& args) {
  _productBuyed.Raise(info, args);
}

void ProductsManager::OnOrderRestored(RestoredOrder order) {
  if (!_initialized) {
    _restoredOrders.push_back(std::move(order));
    return;
  }
  GrantRestoredOrder(order);
}

void ProductsManager::GrantRestoredOrder(const RestoredOrder& order) {
  const std::string& productId = order.productId;
  const std::string& orderId = order.orderId;
  // Each refusal finishes the order, so that it does not come back at every start.
  const auto finish = [this, &orderId] {
    if (_paymentChannel) _paymentChannel->ConfirmPurchase(orderId);
  };
  if (_grantedPurchases && _grantedPurchases->IsGranted(orderId)) {
    // Granted before, but the store was never told: tell it now, grant nothing.
    finish();
    return;
  }
  if (order.sandbox && !SandboxAllowed()) {
    engine::Log::Warning("[ProductsManager] The restored test order " + orderId + " of " + productId +
                         " is refused: test orders do not count in this build.");
    finish();
    return;
  }
  ShopItemRow found;
  // The store's product id is matched with the row's PriceValue, not its Id; the first matching
  // row wins.
  for (const auto& row : _shopDataProvider->GetAllItemsData(true, false))
    if (row && row->PriceValue == productId) {
      found = row;
      break;
    }
  if (!found) {
    engine::Log::Warning("[ProductsManager] The restored order " + orderId + " names the unknown product '" +
                         productId + "': it is finished without a grant.");
    finish();
    return;
  }
  engine::Log::Info("[ProductsManager] Granting the restored order " + orderId + " of " + productId);
  ShopData product = ShopItemDataExtensions::ToOldShopData(*found);
  product.ID = found->Id;
  product.RewardModifier = found->RewardModifier;
  ProductPurchaseArgs args;
  args.MechanicName = static_cast<std::int32_t>(EMechanicName::IAP);
  args.PurchaseFrom = "Restore";
  args.PurchaseSection = found->ShopSection;
  args.WindowId = "restore";
  // Recorded as store priced, so a restored order counts towards the repeat time and the spent
  // total like a live one.
  Record(product, true);
  _productBuyed.Raise(product, args);
  for (const auto& handler : _resultHandlers.Value())
    if (handler) handler->HandlePurchasedItem(productId, false);
  // A restored order has a single id, which serves as both the grant mark and the confirmation
  // key.
  ConfirmOrder(orderId, orderId);
}

std::vector<ShopData> ProductsManager::GetStoreProducts() const {
  std::vector<ShopData> products;
  for (const auto& row : _shopDataProvider->GetAllItemsData(true, false)) {
    // Availability is asked anew on each call, so the list can differ between calls.
    if (!row || !_shopPurchaseController->IsItemAvailableToPurchase(row->Id)) continue;
    products.push_back(ShopItemDataExtensions::ToOldShopData(*row));
  }
  return products;
}

int ProductsManager::GetProductIndex(const ShopData& info) const {
  const auto& rows = _shopDataProvider->GetAllItemsData(true, false);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] && rows[i]->Id == info.ID) return static_cast<int>(i);
  return -1;
}

// With a repeat time of 1440 minutes, a purchase 10 hours ago gives 14 hours and one 30 hours ago
// gives minus 6: zero or less means available. Among several purchases of one Sku the newest
// counts, whatever their order in the storage.
engine::TimeSpan ProductsManager::ProductTimeUntilAvailable(const ShopData& info) const {
  const ProductInfoSave* latest = nullptr;
  for (const auto& purchase : _purchasesStorage->ProductPurchases())
    if (purchase.productID == info.Sku && (!latest || purchase.lastPurchaseTime > latest->lastPurchaseTime))
      latest = &purchase;
  if (!latest) return engine::TimeSpan::MinValue();
  const auto repeat = engine::TimeSpan::FromMinutes(static_cast<double>(static_cast<std::int64_t>(info.RepeatTime)));
  return repeat - (TimeManager::UtcNow() - latest->lastPurchaseTime);
}
