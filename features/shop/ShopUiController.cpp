/*
 * Builds the shop screen's card records from the shop rows and keeps them current. Initialize
 * starts Build, which waits for the game, the assets and the view, then fills _productsCategories
 * and _offers and raises the ready event; Show waits for that build before binding the lists to
 * the view. Afterwards a purchase or an expired cooldown goes through UpdateInfo, which calls Init
 * on the existing record instead of rebuilding the lists. _initializeGeneration lets a newer
 * Initialize overtake a build that is still waiting. The object must be owned by a shared_ptr,
 * since its coroutines and subscriptions start from shared_from_this or weak_from_this.
 */
#include "features/shop/ShopUiController.h"

#include <algorithm>
#include <utility>

#include "config/IUniversalConditionsController.h"
#include "content/IRemoteAssetsManager.h"
#include "core/EItemType.h"
#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Waits.h"
#include "engine/numeric/NumberParse.h"
#include "engine/ui/Controls.h"
#include "features/shop/IOfferCustomInfoProvider.h"
#include "features/shop/IOfferDateManagementController.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopHudState.h"
#include "features/shop/IShopItemLimitsController.h"
#include "features/shop/IShopLocalizationProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopVisualProvider.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopScreenView.h"
#include "player/IGameReadiness.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IViewProvider.h"
#include "ui/tutorial/PlaceHolderTargetExtensions.h"

namespace shop_ui_controller {

// The cast matters: std::tolower is undefined for a negative char, which bytes above 127 are where
// char is signed.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace shop_ui_controller


// _initializeTask begins completed, so a Show before any Initialize does not hang; it finds no
// view and logs a warning.
ShopUiController::ShopUiController(
    std::shared_ptr<IShopDataProvider> shopDataProvider, std::shared_ptr<IShopVisualProvider> shopVisualProvider,
    std::shared_ptr<IShopLocalizationProvider> shopLocalizationProvider,
    std::shared_ptr<IShopPurchaseController> shopPurchaseController, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IShopItemLimitsController> shopItemLimitsController,
    std::shared_ptr<IOfferDateManagementController> offerDateManagementController,
    std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IShopLootboxUIController> shopLootboxUIController,
    std::shared_ptr<ILootboxDataProvider> lootboxDataProvider,
    std::shared_ptr<IOfferCustomInfoProvider> offerCustomInfoProvider,
    std::shared_ptr<IUniversalConditionsController> universalConditionsController,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IGameReadiness> gameReadiness,
    std::shared_ptr<IShopHudState> hudState, std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel)
    : _shopDataProvider(std::move(shopDataProvider)),
      _shopVisualProvider(std::move(shopVisualProvider)),
      _shopLocalizationProvider(std::move(shopLocalizationProvider)),
      _shopPurchaseController(std::move(shopPurchaseController)),
      _viewProvider(std::move(viewProvider)),
      _shopItemLimitsController(std::move(shopItemLimitsController)),
      _offerDateManagementController(std::move(offerDateManagementController)),
      _timeProvider(std::move(timeProvider)),
      _shopLootboxUIController(std::move(shopLootboxUIController)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _offerCustomInfoProvider(std::move(offerCustomInfoProvider)),
      _universalConditionsController(std::move(universalConditionsController)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _gameReadiness(std::move(gameReadiness)),
      _hudState(std::move(hudState)),
      _paymentChannel(std::move(paymentChannel)),
      _initializeTask(engine::CompletedTask()) {}

ShopUiController::~ShopUiController() { Dispose(); }

bool ShopUiController::IsReady() const { return _isReady && _view; }

ShopScreenView* ShopUiController::View() const { return _view.get(); }

void ShopUiController::Initialize() {
  // Marks builds already under way as out of date; they compare their own number after their waits
  // and stop.
  ++_initializeGeneration;
  _initializeTask = Build(shared_from_this(), _initializeGeneration);
  // Awaited by Show; a failure is logged here rather than lost.
  engine::Task<> observed = _initializeTask;
  observed.Forget();
}

// Takes self as a shared pointer so the controller outlives each wait. A missing view ends the
// build quietly, with _isReady left as it was.
engine::Task<> ShopUiController::Build(std::shared_ptr<ShopUiController> self, std::int32_t generation) {
  if (const auto readiness = self->_gameReadiness; readiness && !readiness->IsGameReady()) {
    engine::Task<> ready = engine::WaitUntil([readiness] { return readiness->IsGameReady(); });
    co_await ready;
  }
  engine::Task<> group = self->_remoteAssetsManager->WaitForGroupAsync(ShopLabel);
  co_await group;
  engine::Task<> view = EnsureViewLoadedAsync(self);
  co_await view;
  if (!self->_view) co_return;
  engine::Task<> visuals = self->_shopVisualProvider->EnsureLoadedAsync();
  co_await visuals;
  // A newer Initialize may have come during the waits; going on would do its work twice and raise
  // the ready event for an outdated build.
  if (self->_initializeGeneration != generation) co_return;
  self->AttachPurchaseAndClose();
  // Cleared before the lists are, so a purchase handled during the rebuild waits in
  // HandlePurchasedItem instead of looking for a card in half-filled lists.
  self->_isReady = false;
  self->_productsCategories.clear();
  self->_offers.clear();
  self->RenderProducts();
  self->RenderOffers();
  if (self->_initializeGeneration != generation) co_return;
  self->_isReady = true;
  self->_onReadyChanged.Raise();
  // A rebuild under an open shop: the view still has the old records and needs the new lists.
  if (self->_isVisible) self->BindView();
}

// Shares one load among builds that overlap: the second finds _viewLoadTask and awaits it too. The
// local copy stays usable when another waiter resets the member.
engine::Task<> ShopUiController::EnsureViewLoadedAsync(std::shared_ptr<ShopUiController> self) {
  if (self->_view) co_return;
  if (!self->_viewLoadTask) self->_viewLoadTask = LoadView(self);
  engine::Task<> shared = *self->_viewLoadTask;
  try {
    co_await shared;
  } catch (...) {
    // Dropped so the next call can try again; the rethrow lets Build, and a Show waiting on it,
    // fail as well.
    self->_viewLoadTask.reset();
    throw;
  }
  // No view: the next need loads again.
  if (!self->_view) self->_viewLoadTask.reset();
}

engine::Task<> ShopUiController::LoadView(std::shared_ptr<ShopUiController> self) {
  engine::Task<ShopScreenView*> load = self->_viewProvider->GetAsync<ShopScreenView>();
  self->_view = co_await load;
}

void ShopUiController::AttachPurchaseAndClose() {
  // Build runs again with each Initialize, but the view and the purchase stream stay the same; a
  // second subscription would handle each purchase and click twice.
  if (_purchaseAndCloseSubscriptionsAttached) return;
  _purchaseAndCloseSubscriptionsAttached = true;
  _itemPurchasedSubscription = _shopPurchaseController->OnItemPurchased().Subscribe(
      [weak = weak_from_this()](const ProductPurchaseResult& result) {
        engine::Task<> handling = HandlePurchasedItem(weak, result.Id);
        handling.Forget();
      });
  if (engine::ui::Button* close = _view ? _view->CloseButton() : nullptr)
    _viewSubscriptions.Add(close->OnClickAsObservable().Subscribe([weak = weak_from_this()] {
      const auto self = weak.lock();
      if (!self) return;
      self->_isVisible = false;
      if (self->_view) self->_view->Hide();
    }));
}

void ShopUiController::Show() {
  _isVisible = true;
  engine::Task<> showing = ShowAfterBuild(shared_from_this());
  showing.Forget();
}

engine::Task<> ShopUiController::ShowAfterBuild(std::shared_ptr<ShopUiController> self) {
  // Copied, so this Show waits for the build it found here, even if Initialize replaces the member
  // meanwhile.
  engine::Task<> build = self->_initializeTask;
  co_await build;
  if (!self->_view) {
    engine::Log::Warning("[ShopUiController] Show() called before view loaded; ignoring.");
    co_return;
  }
  self->BindView();
  self->_view->Show();
}

void ShopUiController::Hide() {
  _isVisible = false;
  if (_view) _view->Hide();
}

// Has to run again after a build, because the build empties the lists and makes new records that
// the view has not been given.
void ShopUiController::BindView() {
  if (!_view) return;
  ShopViewServices services;
  services.Visual = _shopVisualProvider;
  services.Localization = _shopLocalizationProvider;
  services.Purchase = _shopPurchaseController;
  services.Data = _shopDataProvider;
  services.Time = _timeProvider;
  services.LootboxWindow = _shopLootboxUIController;
  services.Rewards = _lootboxDataProvider;
  services.Hud = _hudState;
  services.Payment = _paymentChannel;
  _view->Initialize(_productsCategories, _offers, std::move(services));
}

// The start condition opens the row, the end condition closes it, and an empty one does not count.
// A row whose start and end are both satisfied is therefore hidden.
bool ShopUiController::PassesConditions(const ShopItemData& row) {
  if (!row.ConditionStart.empty() && !_universalConditionsController->IsConditionSatisfied(row.ConditionStart))
    return false;
  if (!row.ConditionEnd.empty() && _universalConditionsController->IsConditionSatisfied(row.ConditionEnd))
    return false;
  return true;
}

// Packs cards into lines in row order without looking ahead: in a line three cells wide, cards of
// width 1, 1 and 2 give a line with the two small ones and then a line starting with the wide one.
void ShopUiController::RenderProducts() {
  for (const std::string& section : _shopDataProvider->GetAllSectionsNames()) {
    if (shop_ui_controller::EqualsIgnoreCase(section, OffersSectionName) || shop_ui_controller::EqualsIgnoreCase(section, SpecialOffersSectionName)) continue;
    const ShopItemRows rows = _shopDataProvider->GetProductsBySection(section, true);
    ShopCategoryUiData category;
    category.SectionName = _shopLocalizationProvider->GetShopCategoryNameLocalized(section);
    ShopProductsLineUiData line;
    std::int32_t usedWidth = 0;
    for (const ShopItemRow& shared : rows) {
      const ShopItemData& row = *shared;
      if (!row.IsEnabled || !PassesConditions(row)) continue;
      // A row with an end condition leaves its end to the condition.
      if (row.ConditionEnd.empty() && !row.EndDate.empty()) {
        engine::DateTime end;
        // An end date that cannot be read does not hide the row; only a parsed date that has
        // passed does.
        if (_offerDateManagementController->TryParseDate(row.EndDate, end) && TimeManager::UtcNow() > end) continue;
      }
      const ShopProductViewPrefab* prefab = _shopVisualProvider->GetProductPrefab(row.ProductPrefabName);
      if (!prefab) {
        engine::Log::Error("[ShopUiController]: Product prefab not found: " + row.ProductPrefabName);
        continue;
      }
      const std::int32_t width = prefab->CellSize;
      if (usedWidth + width > MaximumLineSize) {
        category.Lines.push_back(std::move(line));
        line = ShopProductsLineUiData{};
        usedWidth = 0;
      }
      EItemType priceType = EItemType::None;
      if (!engine::Enum::TryParse(row.PriceType, priceType)) {
        engine::Log::Error("[ShopUiController]: Invalid price type: " + row.PriceType);
        continue;
      }
      float discount = 0;
      if (!row.Discount.empty()) {
        // A bad discount is logged and shown as 0; the card itself stays.
        if (!engine::TryParseFloat(row.Discount, engine::CultureInfo::Invariant(), discount)) {
          discount = 0;
          engine::Log::Error("[ShopUiController]: Invalid discount: " + row.Discount + " for product: " + row.Id);
        }
      }
      const std::string price = _shopPurchaseController->GetCurrentPrice(row.Id);
      std::int32_t left = 0;
      // Not just a test: it may reset an elapsed limit or start the cooldown timer, and it fills
      // left.
      if (!IsAnyItemLimits(row.Id, left)) continue;
      auto product = std::make_shared<ShopProductUiData>();
      product->Init(row.Id, priceType, price, row.ProductSpriteName, row.ProductPrefabName, discount,
                    row.PurchaseLimit, left, row.RewardModifier);
      line.Products.push_back(std::move(product));
      usedWidth += width;
    }
    // The loop stores a line only when the next card does not fit, so the last one is added here.
    if (!line.Products.empty()) category.Lines.push_back(std::move(line));
    _productsCategories.push_back(std::move(category));
  }
}

void ShopUiController::RenderOffers() {
  ShopItemRows rows = _shopDataProvider->GetProductsBySection(OffersSectionName, true);
  for (ShopItemRow& special : _shopDataProvider->GetProductsBySection(SpecialOffersSectionName, true))
    rows.push_back(std::move(special));
  for (const ShopItemRow& shared : rows) {
    const ShopItemData& row = *shared;
    EItemType priceType = EItemType::None;
    if (!_shopDataProvider->TryGetItemPriceType(row.Id, priceType)) continue;
    if (!PassesConditions(row)) continue;
    std::int32_t discount = 0;
    if (!row.Discount.empty()) {
      if (!engine::TryParseInt32(row.Discount, engine::CultureInfo::Invariant(), discount)) {
        discount = 0;
        engine::Log::Error("[ShopUiController]: Invalid discount: " + row.Discount + " for product: " + row.Id);
      }
    }
    if (row.StartDate.empty() || row.EndDate.empty()) {
      // Missing dates are an error in the ordinary section, while a special offer without them is
      // passed over silently.
      if (row.ShopSection != SpecialOffersSectionName)
        engine::Log::Error("[ShopUiController]: Offer dates not specified for offer: " + row.Id);
      continue;
    }
    engine::DateTime start;
    engine::DateTime end;
    // Both dates have to parse and the offer has to be available between them; an unreadable one
    // drops the offer, unlike a product's end date.
    if (!_offerDateManagementController->TryParseDate(row.StartDate, start) ||
        !_offerDateManagementController->TryParseDate(row.EndDate, end) ||
        !_offerDateManagementController->IsOfferAvailableByDate(start, end))
      continue;
    const std::string price = _shopPurchaseController->GetCurrentPrice(row.Id);
    std::int32_t left = 0;
    if (!IsAnyItemLimits(row.Id, left)) continue;
    auto offer = std::make_shared<ShopOfferUiData>();
    offer->Init(row.Id, priceType, price, row.ProductSpriteName, row.ProductPrefabName, discount, end,
                row.PurchaseLimit, left, _offerCustomInfoProvider->GetOfferCustomInfo(row.Id, priceType));
    _offers.push_back(std::move(offer));
    StartOfferTimer(end, row.Id);
  }
}

// True means the card may be shown, even with left at 0. With nothing left, no cooldown gives
// false, a cooldown still running starts its timer and gives true with 0, and one that has ended
// resets the limit and reads the amount again. For a cooldown ending at 12:00, a call at 11:50
// starts a timer of ten minutes and one at 12:00 exactly resets.
bool ShopUiController::IsAnyItemLimits(const std::string& id, std::int32_t& left) {
  left = _shopItemLimitsController->GetShopItemLeftAmount(id);
  if (left != 0) return true;
  engine::DateTime end;
  if (!_shopItemLimitsController->TryGetPurchaseCooldownDateTime(id, end)) return false;
  const engine::DateTime now = TimeManager::UtcNow();
  if (now > end || (end - now).TotalSeconds() <= 0) {
    _shopItemLimitsController->ResetLimits(id);
    left = _shopItemLimitsController->GetShopItemLeftAmount(id);
  } else {
    StartPurchaseLimitsTimer(end, id);
  }
  return true;
}

// end must lie ahead of now, which IsAnyItemLimits has checked. A timer the time provider already
// knows is not started again.
void ShopUiController::StartPurchaseLimitsTimer(engine::DateTime end, const std::string& id) {
  const std::string key = GetLimitsTimerKey(id);
  bool expired = false;
  if (_timeProvider->TryLoadEvent(key, expired)) {
    engine::Log::Info("[ShopUiController]: Can't start timer event, it was started previously for product " + id);
  } else {
    const engine::DateTime now = TimeManager::UtcNow();
    _timeProvider->TryStartEvent(key, now, end - now);
  }
  // Needed on both paths: a timer that was already there may have no listener from this controller
  // yet.
  SubscribeLimitsTimerExpired(id);
}

void ShopUiController::SubscribeLimitsTimerExpired(const std::string& id) {
  // The latest subscription per item; an earlier one is ended first so that an expiry is handled once.
  if (auto previous = _subscriptions.find(id); previous != _subscriptions.end()) {
    if (previous->second) previous->second->Dispose();
    _subscriptions.erase(previous);
  }
  _subscriptions[id] = _timeProvider->OnEventExpired(GetLimitsTimerKey(id)).Subscribe([weak = weak_from_this(), id] {
    const auto self = weak.lock();
    if (!self) return;
    // The limit is reset first because UpdateInfo reads the amount left from the limits
    // controller.
    self->_shopItemLimitsController->ResetLimits(id);
    self->UpdateInfo(id);
    if (auto stored = self->_subscriptions.find(id); stored != self->_subscriptions.end()) {
      // Copied out, because the erase destroys the map's own handle and leaves stored invalid.
      const engine::rx::Disposable subscription = stored->second;
      self->_subscriptions.erase(stored);
      if (subscription) subscription->Dispose();
    }
  });
}

// Only starts the timer. Nothing here listens for its end, so the record stays in _offers until a
// later build checks the dates again.
void ShopUiController::StartOfferTimer(engine::DateTime end, const std::string& id) {
  const std::string key = GetOfferTimerKey(id);
  bool expired = false;
  if (_timeProvider->TryLoadEvent(key, expired)) {
    engine::Log::Info("[ShopUiController]: Can't start offer " + id + " timer event, it was started previously");
    return;
  }
  const engine::DateTime now = TimeManager::UtcNow();
  _timeProvider->TryStartEvent(key, now, end - now);
}

// id is taken by value because the coroutine can outlast the purchase result it came from. A
// purchase during a build waits for _isReady, so the update lands on the finished lists.
engine::Task<> ShopUiController::HandlePurchasedItem(std::weak_ptr<ShopUiController> weak, std::string id) {
  if (const auto self = weak.lock(); self && !self->_isReady) {
    engine::Task<> ready = engine::WaitUntil([weak] {
      const auto waiting = weak.lock();
      return !waiting || waiting->_isReady;
    });
    co_await ready;
  }
  if (const auto self = weak.lock()) self->UpdateInfo(id);
}

void ShopUiController::UpdateInfo(const std::string& id) {
  // Offers are searched first, so an id present in both lists updates only the offer.
  if (GetOfferUiDataById(id))
    UpdateOfferInfo(id);
  else
    UpdateProductInfo(id);
}

void ShopUiController::UpdateProductInfo(const std::string& id) {
  std::int32_t left = 0;
  // Sold out for good: the card still shows 0 left until the next build leaves the item out.
  const bool onSale = IsAnyItemLimits(id, left);
  const std::shared_ptr<ShopProductUiData> product = GetProductUiDataById(id);
  if (!product) return;
  // Only the price and the amount left are new; the rest goes back in from the record itself,
  // which works because Init takes its arguments by value. When sold out, the old price is kept
  // and no new one is asked for.
  product->Init(product->Id, product->PriceType, onSale ? _shopPurchaseController->GetCurrentPrice(id) : product->PriceValue,
                product->ProductSpriteName, product->ProductPrefabName, product->Discount, product->ProductLimit,
                onSale ? left : 0, product->Modifier);
}

void ShopUiController::UpdateOfferInfo(const std::string& id) {
  std::int32_t left = 0;
  const bool onSale = IsAnyItemLimits(id, left);
  const std::shared_ptr<ShopOfferUiData> offer = GetOfferUiDataById(id);
  if (!offer) return;
  // The end date and the info callback are carried over, so an update neither moves the offer's
  // end nor loses its button.
  offer->Init(offer->Id, offer->PriceType, onSale ? _shopPurchaseController->GetCurrentPrice(id) : offer->PriceValue,
              offer->ProductSpriteName, offer->ProductPrefabName, offer->Discount, offer->EndDate, offer->ProductLimit,
              onSale ? left : 0, offer->CustomInfoShown);
}

std::shared_ptr<ShopProductUiData> ShopUiController::GetProductUiDataById(const std::string& id) const {
  for (const auto& category : _productsCategories)
    for (const auto& line : category.Lines)
      for (const auto& product : line.Products)
        if (product->Id == id) return product;
  // Null is a normal answer: a row that was filtered out while building has no card.
  return nullptr;
}

std::shared_ptr<ShopOfferUiData> ShopUiController::GetOfferUiDataById(const std::string& id) const {
  for (const auto& offer : _offers)
    if (offer->Id == id) return offer;
  return nullptr;
}

// Hands out the live records in drawing order, section by section and line by line; the pointers
// are copied, the data is not.
std::vector<std::shared_ptr<ShopProductUiData>> ShopUiController::GetAllProductsUiData() const {
  std::vector<std::shared_ptr<ShopProductUiData>> all;
  for (const auto& category : _productsCategories)
    for (const auto& line : category.Lines) all.insert(all.end(), line.Products.begin(), line.Products.end());
  return all;
}

std::optional<TutorialFocusTarget> ShopUiController::GetPlaceHolderView(EPlaceHolder clickablePlace,
                                                                        const std::string& id) {
  if (!_view) return std::nullopt;
  // The close button needs no id; any other place is taken as a product card and looked up by id.
  if (clickablePlace == EPlaceHolder::CloseStore)
    return PlaceHolderTargetExtensions::ObservedTarget(_view->CloseButton(), EPlaceHolder::CloseStore);
  ShopProductView* product = _view->GetProductView(id);
  if (!product) return std::nullopt;
  return product->PlaceHolderView();
}

// Can run twice, since the destructor calls it too: the second pass finds the map empty and the
// purchase subscription reset. The timers are not stopped here, only the listening.
void ShopUiController::Dispose() {
  for (auto& [id, subscription] : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
  if (_itemPurchasedSubscription) _itemPurchasedSubscription->Dispose();
  _itemPurchasedSubscription.reset();
  _viewSubscriptions.Dispose();
}
