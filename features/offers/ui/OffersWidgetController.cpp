/*
 * Keeps one widget in a widget slot for each running offer it can place. Initialize listens for
 * offers starting and ending and spawns widgets for those already active; each spawn loads the
 * prefab config, fetches the icon view, copies it, places the copy and records it by offer id.
 * Spawns are coroutines, so the offer may end, the controller may be disposed or another spawn may
 * finish while one waits; the state is therefore tested again after waiting. Dispose undoes all of
 * it, and the object cannot be initialized again.
 */
#include "features/offers/ui/OffersWidgetController.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/ITimeProvider.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "features/offers/ActiveOfferModel.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/OfferConfigData.h"
#include "features/offers/ui/OfferSlotPrefabsConfig.h"
#include "ui/IViewProvider.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

OffersWidgetController::OffersWidgetController(std::shared_ptr<IOffersController> offersController,
                                               std::shared_ptr<IOffersDataProvider> dataProvider,
                                               std::shared_ptr<IWidgetSlotsController> slotsController,
                                               std::shared_ptr<IViewProvider> viewProvider,
                                               std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                               AssetReference prefabsConfigAssetReference)
    : _offersController(std::move(offersController)),
      _dataProvider(std::move(dataProvider)),
      _slotsController(std::move(slotsController)),
      _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _prefabsConfigAssetReference(std::move(prefabsConfigAssetReference)) {}

// A running spawn holds a shared pointer to the controller, so this cannot run in the middle of
// one. After an explicit Dispose the call does nothing.
OffersWidgetController::~OffersWidgetController() { Dispose(); }

// Works once, and not after Dispose. The controller must already be owned by a shared_ptr, because
// SpawnFor calls shared_from_this.
void OffersWidgetController::Initialize() {
  if (_subscribed || _isDisposed) return;
  _subscribed = true;
  // The handlers capture a raw this, which is why Dispose has to unsubscribe them. They are added
  // before the loop over active offers, so an offer that starts during the loop is not missed.
  _offersController->OnOfferStarted().Subscribe(this, [this](const ActiveOfferModel& offer) { SpawnFor(&offer); });
  _offersController->OnOfferEnded().Subscribe(this,
                                              [this](const ActiveOfferModel& offer) { DespawnFor(offer.OfferID); });
  // A copy: a spawn that finds its view at once may not change the list under the loop, but a start may.
  const std::vector<std::shared_ptr<ActiveOfferModel>> active = _offersController->ActiveOffers();
  for (const auto& offer : active) SpawnFor(offer.get());
}

void OffersWidgetController::Dispose() {
  if (_isDisposed) return;
  // Set before the cleanup so that a spawn still waiting sees it when it resumes and adds no
  // widget.
  _isDisposed = true;
  if (_subscribed) {
    _offersController->OnOfferStarted().UnsubscribeAll(this);
    _offersController->OnOfferEnded().UnsubscribeAll(this);
  }
  _subscribed = false;
  // Slots are released before the widgets in them are destroyed, the same order as in DespawnFor.
  for (const auto& [offerId, slotId] : _slotIdByOfferId) _slotsController->Remove(slotId);
  for (auto& [offerId, view] : _activeWidgetsByOfferId)
    if (view) engine::Object::Destroy(&view->gameObject());
  _slotIdByOfferId.clear();
  _activeWidgetsByOfferId.clear();
  _onOfferClicked.Clear();
}

// Gives null for an offer whose spawn has not finished as well as for one without a widget.
SlotWidgetView* OffersWidgetController::WidgetOf(const std::string& offerId) const {
  const auto found = _activeWidgetsByOfferId.find(offerId);
  return found != _activeWidgetsByOfferId.end() ? found->second.get() : nullptr;
}

void OffersWidgetController::SpawnFor(const ActiveOfferModel* offer) {
  // Catches only finished spawns. Two spawns of one offer can both pass here while loading;
  // SpawnAsync settles that with the same test later.
  if (!offer || _activeWidgetsByOfferId.contains(offer->OfferID)) return;
  if (offer->OfferGroupID.empty()) {
    engine::Log::Error("[OffersWidgetController] Offer '" + offer->OfferID + "' has empty OfferGroupID.");
    return;
  }
  // The ids go in as copies, so the coroutine does not depend on the offer pointer once it is
  // suspended. The group id serves as the slot id.
  engine::Task<> spawn = SpawnAsync(shared_from_this(), offer->OfferID, offer->OfferGroupID);
  spawn.Forget();
}

// Taking self by value keeps the controller alive across each co_await, even if its owner lets go
// meanwhile.
engine::Task<> OffersWidgetController::SpawnAsync(std::shared_ptr<OffersWidgetController> self, std::string offerId,
                                                  std::string slotId) {
  engine::Task<std::shared_ptr<OfferSlotPrefabsConfig>> ensure = EnsureConfigLoadedAsync(self);
  const std::shared_ptr<OfferSlotPrefabsConfig> config = co_await ensure;
  if (!config || self->_isDisposed || self->_activeWidgetsByOfferId.contains(offerId)) co_return;

  // The rows are held by reference, so they are used only up to the next co_await; the icon id is
  // copied out of them.
  const auto& rows = self->_dataProvider->Offers();
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const OfferConfigData& entry) { return entry.OfferID == offerId; });
  if (row == rows.end()) {
    engine::Log::Error("[OffersWidgetController] No prefab id for offer '" + offerId + "'.");
    co_return;
  }
  const std::string iconId = row->OfferIconPrefabID;
  const AssetReference reference = config->GetReference(iconId);
  if (!reference.RuntimeKeyIsValid()) {
    engine::Log::Error("[OffersWidgetController] No AssetReference for prefab id '" + iconId + "'.");
    co_return;
  }

  engine::Task<SlotWidgetView*> get = self->_viewProvider->GetAsync<SlotWidgetView>(reference);
  SlotWidgetView* model = co_await get;
  std::shared_ptr<ActiveOfferModel> running;
  // An offer that ended during the wait had no slot yet, so DespawnFor did nothing for it; without
  // the TryGetActiveOffer test its widget would appear now and stay. Of two spawns for one offer,
  // the first to get past this point records its widget and the other stops here. No co_await
  // follows, so nothing else can resume this coroutine's wait between the test and the recording.
  if (!model || self->_isDisposed || self->_activeWidgetsByOfferId.contains(offerId) ||
      !self->_offersController->TryGetActiveOffer(offerId, running))
    co_return;
  // The provider's view of the template is never placed: it stays hidden, and each offer gets its own copy.
  model->gameObject().SetActive(false);
  engine::GameObject& copy = engine::Instantiate(model->gameObject());
  engine::Ref<SlotWidgetView> widget(copy.GetComponent<SlotWidgetView>());
  // Placing is tried only when the copy carries the widget component. On either failure the copy
  // is destroyed and neither map is changed, so a later start of the offer may try again.
  if (!widget || !self->_slotsController->TryPlace(slotId, &copy.transform())) {
    engine::Object::Destroy(&copy);
    co_return;
  }
  // The controller holds the widget, so a shared pointer in the widget's click handler could keep
  // both alive. A click after the controller is gone does nothing.
  const std::weak_ptr<OffersWidgetController> weak = self;
  widget->BindClick([weak, offerId] {
    if (const auto live = weak.lock()) live->_onOfferClicked.Raise(offerId);
  });
  // Without a time source the widget is still placed, just with no countdown bound.
  if (const ITimeProvider::TimeLeft timeLeft = self->_offersController->GetOfferTimeLeft(offerId))
    widget->BindTimer([timeLeft] { return timeLeft->Value(); });
  // Both maps are written together and only after placement, so DespawnFor can rely on the slot
  // entry to tell whether there is a widget to remove.
  self->_activeWidgetsByOfferId.insert_or_assign(offerId, widget);
  self->_slotIdByOfferId.insert_or_assign(offerId, slotId);
}

// Makes concurrent spawns share one load. If three offers start together, the first begins the
// load and the other two wait on its task; once the config is there it is returned directly.
engine::Task<std::shared_ptr<OfferSlotPrefabsConfig>> OffersWidgetController::EnsureConfigLoadedAsync(
    std::shared_ptr<OffersWidgetController> self) {
  if (self->_prefabsConfig) co_return self->_prefabsConfig;
  if (self->_configLoadLazy) {
    engine::Task<std::shared_ptr<OfferSlotPrefabsConfig>> shared = self->_configLoadLazy->Task();
    const std::shared_ptr<OfferSlotPrefabsConfig> loaded = co_await shared;
    co_return loaded;
  }
  engine::TaskCompletionSource<std::shared_ptr<OfferSlotPrefabsConfig>> load;
  // Stored before the first co_await, so a spawn arriving during the load finds it instead of
  // starting a second one.
  self->_configLoadLazy = load;
  std::shared_ptr<OfferSlotPrefabsConfig> config;
  try {
    engine::Task<std::shared_ptr<OfferSlotPrefabsConfig>> loading = LoadConfigAsync(self);
    config = co_await loading;
  } catch (...) {
    // A failed load is dropped like an empty one: the next spawn loads again instead of failing for ever.
    self->_configLoadLazy.reset();
    const std::exception_ptr error = std::current_exception();
    load.TrySetException(error);
    // The spawns waiting on this load get the error too; this one reports it through its own task.
    static_cast<void>(load.Task().Exception());
    std::rethrow_exception(error);
  }
  // An empty result is not kept, so a later spawn loads again. The field is cleared before the
  // result is handed out, because waiting spawns may resume at that point.
  if (!config) self->_configLoadLazy.reset();
  load.TrySetResult(config);
  co_return config;
}

engine::Task<std::shared_ptr<OfferSlotPrefabsConfig>> OffersWidgetController::LoadConfigAsync(
    std::shared_ptr<OffersWidgetController> self) {
  if (!self->_prefabsConfigAssetReference.RuntimeKeyIsValid()) {
    engine::Log::Error("[OffersWidgetController] _prefabsConfigAssetReference is not configured.");
    co_return nullptr;
  }
  engine::Task<std::shared_ptr<engine::Object>> asset = self->_remoteAssetsManager->LoadDataAsync(
      self->_prefabsConfigAssetReference, false, &OfferSlotPrefabsConfig::Read);
  // An asset of another type turns into null in the cast and is then treated like an empty load.
  std::shared_ptr<OfferSlotPrefabsConfig> config = std::dynamic_pointer_cast<OfferSlotPrefabsConfig>(co_await asset);
  self->_prefabsConfig = config;
  co_return config;
}

// An offer without a slot entry is ignored here, which includes one whose spawn is still waiting.
// The id must not refer to the key in the slot map, since it is used after that entry is erased.
void OffersWidgetController::DespawnFor(const std::string& offerId) {
  const auto slot = _slotIdByOfferId.find(offerId);
  if (slot == _slotIdByOfferId.end()) return;
  _slotsController->Remove(slot->second);
  _slotIdByOfferId.erase(slot);
  ForgetWidget(offerId);
}

void OffersWidgetController::ForgetWidget(const std::string& offerId) {
  const auto found = _activeWidgetsByOfferId.find(offerId);
  if (found == _activeWidgetsByOfferId.end()) return;
  // The copy is this controller's own: once out of its slot it is destroyed.
  if (found->second) engine::Object::Destroy(&found->second->gameObject());
  // The entry goes even when the widget no longer exists, because a leftover one would make
  // SpawnFor skip the offer at its next start.
  _activeWidgetsByOfferId.erase(found);
}
