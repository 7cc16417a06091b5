/*
 * Turns an offer ID into an open window, then into a purchase or a close. A widget tap or an
 * outside caller enters at TryShowOfferAsync; ShowFlow checks the tutorial and the offer, gathers
 * the view data, makes sure the template config is loaded and swaps in a fresh view. The view's
 * callbacks lead back here: buy runs through TryPurchaseOffer to OnPurchased, and close runs to
 * CloseActiveView. Overlapping shows meet in shared members: the loaded config, the active view
 * and the completion source that tells a waiting show how its window ended.
 */
#include "features/offers/ui/OffersWindowController.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "characters/DromakInfoData.h"
#include "characters/IDromakTemplatesProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "core/ITimeProvider.h"
#include "core/RewardContainer.h"
#include "core/TimeManager.h"
#include "core/playevents/ShopData.h"
#include "economy/visuals/ILootboxVisualProvider.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/offers/ui/IOffersWidgetController.h"
#include "features/offers/ui/OfferPriceText.h"
#include "features/offers/ui/OfferWindowPrefabsConfig.h"
#include "features/offers/ui/OfferWindowView.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopUiController.h"
#include "platform/AnalyticsMechanics.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/tutorial/ITutorialController.h"

// Only stores the dependencies. weak_from_this is still empty during construction, so subscribing
// to the widget taps has to wait for Initialize.
OffersWindowController::OffersWindowController(
    std::shared_ptr<IOffersWidgetController> offersWidgetController, std::shared_ptr<IOffersController> offersController,
    std::shared_ptr<IOffersDataProvider> offersDataProvider, std::shared_ptr<IOffersStateStorage> offersStateStorage,
    std::shared_ptr<ILootboxDataProvider> lootboxDataProvider, engine::di::Lazy<ILootboxVisualProvider> lootboxVisualProvider,
    std::shared_ptr<IDromakTemplatesProvider> dromakTemplatesProvider, engine::di::Lazy<IShopUiController> shopUiController,
    std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel, AssetReference prefabsConfigAssetReference,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, engine::Ref<engine::Transform> featureRoot,
    engine::di::Lazy<ITutorialController> tutorialController, std::shared_ptr<ILocalization> localizationProvider,
    engine::di::Lazy<IProductsManager> productsManager)
    : _offersWidgetController(std::move(offersWidgetController)),
      _offersController(std::move(offersController)),
      _offersDataProvider(std::move(offersDataProvider)),
      _offersStateStorage(std::move(offersStateStorage)),
      _lootboxDataProvider(std::move(lootboxDataProvider)),
      _lootboxVisualProvider(std::move(lootboxVisualProvider)),
      _dromakTemplatesProvider(std::move(dromakTemplatesProvider)),
      _shopUiController(std::move(shopUiController)),
      _paymentChannel(std::move(paymentChannel)),
      _prefabsConfigAssetReference(std::move(prefabsConfigAssetReference)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _featureRoot(std::move(featureRoot)),
      _tutorialController(std::move(tutorialController)),
      _localizationProvider(std::move(localizationProvider)),
      _productsManager(std::move(productsManager)) {}

// After an explicit Dispose this second call finds _subscribed false and does nothing.
OffersWindowController::~OffersWindowController() { Dispose(); }

// A repeated call returns early, so one tap never opens the window through two subscriptions.
void OffersWindowController::Initialize() {
  if (_subscribed || !_offersWidgetController) return;
  _subscribed = true;
  // The handler holds a weak pointer because the widget controller keeps the handler: a strong one
  // would keep this controller alive through its own subscription. It needs an object owned by a
  // shared_ptr; otherwise the pointer is empty and taps do nothing.
  const std::weak_ptr<OffersWindowController> weak = weak_from_this();
  _offersWidgetController->OnOfferClicked().Subscribe(this, [weak](const std::string& offerId) {
    if (const auto self = weak.lock()) {
      // A tap does not wait for the close and drops the result; "manual" is the detail that
      // OnOfferShowed passes on.
      engine::Task<bool> show = self->TryShowOfferAsync(offerId, false, "manual");
      show.Forget();
    }
  });
}

// Clearing the flag makes a second Dispose harmless and lets a later Initialize subscribe again.
void OffersWindowController::Dispose() {
  if (_subscribed && _offersWidgetController) _offersWidgetController->OnOfferClicked().UnsubscribeAll(this);
  _subscribed = false;
}

// Hands over a shared pointer and copies of both strings, so the caller's arguments need not
// outlive the call.
engine::Task<bool> OffersWindowController::TryShowOfferAsync(const std::string& offerId, bool waitForClose,
                                                             const std::string& mechanicDetail) {
  return ShowFlow(shared_from_this(), offerId, waitForClose, mechanicDetail);
}

// Static and by value throughout: self keeps the controller alive across each co_await, and the
// strings live in the coroutine frame. The result is false when no window was shown or a later one
// replaced it, true once it is shown or, with waitForClose, once it is closed.
engine::Task<bool> OffersWindowController::ShowFlow(std::shared_ptr<OffersWindowController> self, std::string offerId,
                                                    bool waitForClose, std::string mechanicDetail) {
  const auto tutorial = self->_tutorialController.Value();
  // A missing tutorial controller counts as no active tutorial.
  if (tutorial && tutorial->TutorialIsActive()) co_return false;
  std::shared_ptr<ActiveOfferModel> active;
  if (!self->_offersController->TryGetActiveOffer(offerId, active)) co_return false;
  const auto& rows = self->_offersDataProvider->Offers();
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const OfferConfigData& entry) { return entry.OfferID == offerId; });
  if (row == rows.end()) {
    engine::Log::Error("[OffersWindowController] Offer not found: " + offerId);
    co_return false;
  }
  // Copied because the coroutine can suspend below while the row belongs to the provider's list.
  const OfferConfigData config = *row;
  // An offer without a reward ID is still shown; it has no lootbox visual and no character rarity.
  const RewardContainerPtr reward =
      config.RewardID.empty() ? nullptr : self->_lootboxDataProvider->WithId(config.RewardID);
  std::shared_ptr<const LootboxVisual> lootbox;
  if (reward) {
    engine::Task<ILootboxVisualProvider::VisualRef> made =
        self->_lootboxVisualProvider.Value()->CreateLootboxViewData(reward);
    lootbox = co_await made;
  }
  const OfferWindowViewData data = self->BuildViewData(config, lootbox, self->ResolveAvailablePurchases(config),
                                                       self->ResolveCharacterRarity(reward));
  engine::Task<std::shared_ptr<OfferWindowPrefabsConfig>> load = LoadConfigAsync(self);
  // A failed load can also arrive here as an exception, which passes on to whoever awaits this
  // show.
  const std::shared_ptr<OfferWindowPrefabsConfig> prefabs = co_await load;
  if (!prefabs) co_return false;
  // This must come before the new completion source is stored: it completes the previous one with
  // false, and that has to reach the old show, not this one.
  OfferWindowView* view = self->GetOrCreateView(config.OfferWindowPrefabID);
  if (!view) co_return false;
  // The local and the member are two handles to one completion. The local lets this show wait for
  // its own window even after a later show has overwritten the member.
  engine::TaskCompletionSource<bool> closed;
  self->_closeCompletionSource = closed;
  const std::weak_ptr<OffersWindowController> weak = self;
  // The callbacks stay with the view after this coroutine has ended, so they capture a weak
  // controller and their own copy of the config, not references to locals.
  view->Setup(
      data, config.OfferWindowPrefabID,
      [weak, config] {
        if (const auto live = weak.lock()) live->TryPurchaseOffer(config);
      },
      [weak] {
        if (const auto live = weak.lock()) live->CloseActiveView();
      });
  // An offer without a time-left source gets no timer. The lambda keeps the source itself and
  // reads its current value at each call.
  if (const ITimeProvider::TimeLeft timeLeft = self->_offersController->GetOfferTimeLeft(config.OfferID))
    view->BindTimer([timeLeft] { return timeLeft->Value(); });
  view->Show();
  self->_offersStateStorage->SetOfferFirstOpenUtcIfAbsent(config.OfferID, TimeManager::UtcNow());
  // Raised only after the window is shown, so the early exits above report nothing.
  self->_onOfferShowed.Raise(config.OfferID, config.SKUID, mechanicDetail);
  if (!waitForClose) co_return true;
  engine::Task<bool> wait = closed.Task();
  const bool result = co_await wait;
  co_return result;
}

// Concurrent shows share one load: the first starts it, later ones wait on its completion source,
// and once the config is held it is returned at once.
engine::Task<std::shared_ptr<OfferWindowPrefabsConfig>> OffersWindowController::LoadConfigAsync(
    std::shared_ptr<OffersWindowController> self) {
  if (self->_prefabsConfig) co_return self->_prefabsConfig;
  if (!self->_prefabsConfigAssetReference.RuntimeKeyIsValid()) {
    engine::Log::Error("[OffersWindowController]: _prefabsConfigAssetReference is not configured.");
    co_return nullptr;
  }
  // Another show is already loading. Its outcome, whether a config, null or an exception, becomes
  // the outcome here too.
  if (self->_configLoadTcs) {
    engine::Task<std::shared_ptr<OfferWindowPrefabsConfig>> shared = self->_configLoadTcs->Task();
    const std::shared_ptr<OfferWindowPrefabsConfig> loaded = co_await shared;
    co_return loaded;
  }
  engine::TaskCompletionSource<std::shared_ptr<OfferWindowPrefabsConfig>> load;
  // Stored before the first co_await, or a show that starts during the load would begin a second
  // one.
  self->_configLoadTcs = load;
  std::shared_ptr<OfferWindowPrefabsConfig> config;
  try {
    engine::Task<std::shared_ptr<engine::Object>> asset = self->_remoteAssetsManager->LoadDataAsync(
        self->_prefabsConfigAssetReference, false, &OfferWindowPrefabsConfig::Read);
    // An asset of another type gives null here and is handled like a load that brought nothing.
    config = std::dynamic_pointer_cast<OfferWindowPrefabsConfig>(co_await asset);
  } catch (...) {
    // Cleared before the waiters are told, so a show started by one of them begins a new load
    // instead of joining the failed one.
    self->_configLoadTcs.reset();
    load.TrySetException(std::current_exception());
    throw;
  }
  // Set before the waiters are completed, because a woken show goes on to GetOrCreateView, which
  // reads this member.
  self->_prefabsConfig = config;
  // A load that brought nothing is tried again by the next show.
  if (!config) self->_configLoadTcs.reset();
  load.TrySetResult(config);
  co_return config;
}

// Call it only after LoadConfigAsync has given a config. Each call builds a new instance, even for
// the same template ID, and returns null when the template or its view component is missing.
OfferWindowView* OffersWindowController::GetOrCreateView(const std::string& id) {
  if (!_prefabsConfig) {
    engine::Log::Error("[OffersWindowController]: OfferWindowPrefabsConfig is not loaded yet.");
    return nullptr;
  }
  // This also removes a window the player has already closed, since closing only hides it. Its
  // show was completed with true then, so the false below changes nothing for it.
  if (_activeView) {
    // The replaced window's show learns that its window went away unclosed.
    if (_closeCompletionSource) _closeCompletionSource->TrySetResult(false);
    _activeView->Hide();
    engine::Object::Destroy(&_activeView->gameObject());
  }
  // Cleared before the lookup, so a failed lookup leaves no reference to the destroyed window.
  _activeView = nullptr;
  const engine::Template prefab = _prefabsConfig->GetPrefab(id);
  if (!prefab.IsValid()) {
    engine::Log::Error("[OffersWindowController] Offer window prefab not found: " + id);
    return nullptr;
  }
  engine::GameObject& instance = engine::Instantiate(prefab, _featureRoot.get(), false);
  _activeView = instance.GetComponent<OfferWindowView>();
  return _activeView.get();
}

// With a limit of 3 and 1 purchase made, 2 are left; with 4 counted, -1 is raised to 0. An offer
// that is not active has its full limit.
int OffersWindowController::ResolveAvailablePurchases(const OfferConfigData& config) const {
  if (config.OfferBuyAmountMax < 1) return 0;
  std::shared_ptr<ActiveOfferModel> active;
  if (_offersController->TryGetActiveOffer(config.OfferID, active) && active)
    return std::max(0, config.OfferBuyAmountMax - active->PurchaseCount);
  return config.OfferBuyAmountMax;
}

// Follows two steps: the reward's first payload entry is the ID of an item, and that item's first
// payload entry describes the character. An empty or unknown link on the way gives no rarity.
std::optional<ERarity> OffersWindowController::ResolveCharacterRarity(const RewardContainerPtr& reward) const {
  if (!reward || !reward->Payload || reward->Payload->empty() || reward->Payload->front().empty()) return std::nullopt;
  const RewardContainerPtr item = _lootboxDataProvider->WithId(reward->Payload->front());
  if (!item || !item->Payload || item->Payload->empty()) return std::nullopt;
  const std::string& entry = item->Payload->front();
  if (item->ItemType == EItemType::RandomDromak) {
    // For a random character the entry is itself the rarity, in text.
    return engine::Enum::TryParse<ERarity>(entry, true);
  }
  if (item->ItemType == EItemType::ConcreteDromak && _dromakTemplatesProvider) {
    std::int32_t id = 0;
    const auto parsed = std::from_chars(entry.data(), entry.data() + entry.size(), id);
    // The whole entry has to be a number that fits: "12" passes, while "12a" stops at the "a" and
    // gives no rarity, as do an empty text and an overflow.
    if (parsed.ec != std::errc() || parsed.ptr != entry.data() + entry.size()) return std::nullopt;
    if (const auto found = _dromakTemplatesProvider->FindAnyDromakTemplate(id)) return found->Rarity;
  }
  return std::nullopt;
}

std::string OffersWindowController::GetLocalizedPrice(const OfferConfigData& config) const {
  if (!_paymentChannel || !_paymentChannel->IsReady()) return {};
  // The offer's group alone decides the product kind; TryPurchaseOffer uses the same test for the
  // currency, so the two must change together.
  const auto kind = config.OfferGroupID == SubscriptionGroup ? sdk::store::ProductKind::Subscription
                                                             : sdk::store::ProductKind::Consumable;
  return _paymentChannel->GetLocalizedPrice(config.SKUID, kind);
}

// Falls back to the key itself, so a missing text stays visible. For the key "title", both an
// empty answer and "#title#" give "title".
std::string OffersWindowController::Localized(const std::string& key) const {
  if (!_localizationProvider || key.empty()) return key;
  std::string text = _localizationProvider->Get(key);
  if (text.empty() || text == "#" + key + "#") return key;
  return text;
}

// The price text is filled before the old price, which is derived from it.
OfferWindowViewData OffersWindowController::BuildViewData(const OfferConfigData& config,
                                                          std::shared_ptr<const LootboxVisual> lootbox,
                                                          int availablePurchases, std::optional<ERarity> rarity) const {
  OfferWindowViewData data;
  data.Title = Localized(config.OfferTitleLoc);
  data.Description = Localized(config.OfferDescriptionLoc);
  data.PriceText = GetLocalizedPrice(config);
  // The old price needs the row's flag, a positive discount and a price text it can be worked out
  // from; if one is lacking, ShowOldPrice is not set here.
  if (config.ShowOldPrice && config.SaleDiscount > 0) {
    if (auto old = OfferPriceText::TryGetOldPriceText(data.PriceText, config.SaleDiscount)) {
      data.OldPriceText = std::move(*old);
      data.ShowOldPrice = true;
    }
  }
  if (config.SaleDiscount > 0) {
    data.SaleHeader = Localized(config.SaleTitleLoc);
    data.SaleText = OfferPriceText::SaleText(config.SaleDiscount);
  }
  data.OfferId = config.OfferID;
  data.ShowDescription = !data.Description.empty();
  data.ShowSale = config.SaleDiscount > 0;
  // The limit decides this, not the count: a limited offer that is used up still shows its 0,
  // while an unlimited one hides the counter.
  data.ShowAvailablePurchases = config.OfferBuyAmountMax > 0;
  data.AvailablePurchases = availablePurchases;
  data.CharacterRarity = rarity;
  data.Lootbox = std::move(lootbox);
  // An empty list instead of a null pointer.
  data.Rewards = std::make_shared<const ItemCommonVisualDataList>();
  return data;
}

// Wraps the offer in a shop record so that it can go through the products manager like a shop
// product. Nothing is counted or closed here; that waits for the purchase callback.
void OffersWindowController::TryPurchaseOffer(const OfferConfigData& config) {
  ShopData record;
  record.ID = config.OfferID;
  record.ProductCurrency = config.OfferGroupID == SubscriptionGroup ? EItemType::Subscription : EItemType::IAP;
  record.PriceCurrency = record.ProductCurrency;
  record.Args = config.RewardID;
  record.Sku = config.SKUID;
  record.Enabled = false;
  ProductPurchaseArgs args;
  const std::weak_ptr<OffersWindowController> weak = weak_from_this();
  const std::string offerId = config.OfferID;
  // The answer may come after the controller is gone, hence the weak pointer and the copied ID. A
  // failed purchase leaves the window open.
  args.OnPurchase = [weak, offerId](bool success) {
    if (!success) return;
    if (const auto self = weak.lock()) self->OnPurchased(offerId);
  };
  args.PurchaseFrom = PurchaseFrom;
  args.WindowId = WindowId;
  args.PurchaseSection = PurchaseSection;
  args.PurchaseDiscount = OfferPriceText::PurchaseDiscount(config.SaleDiscount);
  args.MechanicDetail = static_cast<std::int32_t>(EMechanicDetail::Offers);
  args.MechanicName = static_cast<std::int32_t>(EMechanicName::IAP);
  _productsManager.Value()->TryPurchase(record, args);
}

// The purchase is counted first, so a show woken by the close and the rebuilt shop both come after
// it.
void OffersWindowController::OnPurchased(const std::string& offerId) {
  _offersController->TryPurchaseOffer(offerId);
  CloseActiveView();
  const auto shop = _shopUiController.Value();
  // A shop that is absent or not visible is left alone, so a purchase does not open it.
  if (shop && shop->IsVisible()) {
    shop->Initialize();
    shop->Show();
  }
}

// The view is hidden but kept in _activeView until the next show destroys it. A second close hides
// it again, and the completed source ignores the repeated result.
void OffersWindowController::CloseActiveView() {
  if (!_activeView) return;
  _activeView->Hide();
  if (_closeCompletionSource) _closeCompletionSource->TrySetResult(true);
}
