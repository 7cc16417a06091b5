/*
 * Turns ownership changes of kiosks and businesses into popup announcements. Board events and the
 * defence manager's capture stream both lead to ShowPopup, which starts a coroutine that loads the
 * popup, builds the picture and texts, waits for a free screen, shows the popup and starts its
 * closing timer. The coroutines hold the controller weakly and lock it again after each wait, so a
 * pending announcement does not keep it alive. One lifetime token, cancelled in Dispose, ends the
 * timed and polled waits.
 */
#include "board/windows/BuildingPopupController.h"

#include <exception>
#include <functional>
#include <utility>

#include "board/DefenceManager.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Kiosk.h"
#include "board/windows/IBuildingRewardPopup.h"
#include "core/ItemRewardFactory.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/ResultViewData.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "fight/IFightEndController.h"
#include "ui/ColorPresetBundle.h"

namespace building_popup_controller {

// The message key of a kind of change; empty, with an error, for a value outside the enumeration.
std::string MessageKey(EBuildingSource source) {
  switch (source) {
    case EBuildingSource::Buy:
      return BuildingPopupController::TitleDownKeyBought;
    case EBuildingSource::Capture:
      return BuildingPopupController::TitleDownKeyCaptured;
    case EBuildingSource::Recapture:
      return BuildingPopupController::TitleDownKeyRecaptured;
    case EBuildingSource::Lost:
      return BuildingPopupController::TitleDownKeyLost;
  }
  engine::Log::Error("ArgumentOutOfRangeException: source");
  return {};
}

}  // namespace building_popup_controller

// The lazy dependencies are only stored here; Value() is called later, while an announcement is
// being prepared.
BuildingPopupController::BuildingPopupController(std::shared_ptr<IBuildingRewardPopupViews> viewProvider,
                                                 engine::di::Lazy<IRewardPopupDetails> resultPopupVisualProvider,
                                                 engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                                                 engine::di::Lazy<IFightEndController> fightEndController)
    : _viewProvider(std::move(viewProvider)),
      _resultPopupVisualProvider(std::move(resultPopupVisualProvider)),
      _itemVisualProvider(std::move(itemVisualProvider)),
      _fightEndController(std::move(fightEndController)) {}

// Dispose may already have been called by then, so whatever it does has to bear a second run.
BuildingPopupController::~BuildingPopupController() { Dispose(); }

void BuildingPopupController::Initialize() {
  // The handlers capture a weak pointer, so a subscription cannot keep the controller alive. A
  // shared_ptr must already own the controller when this runs: in the constructor the weak pointer
  // would be empty and every handler would do nothing.
  const std::weak_ptr<BuildingPopupController> weak = weak_from_this();
  MEvent::Subscribe<PlayEvent_BuyBusiness>(this, [weak](const PlayEvent_BuyBusiness& e) {
    if (const auto self = weak.lock()) self->ShowPopup(e.tileID, EBuildingSource::Buy);
  });
  MEvent::Subscribe<PlayEvent_BuyKiosk>(this, [weak](const PlayEvent_BuyKiosk& e) {
    if (const auto self = weak.lock()) self->ShowPopup(e.tileID, EBuildingSource::Buy);
  });
  MEvent::Subscribe<PlayEvent_ConquereKiosk>(this, [weak](const PlayEvent_ConquereKiosk& e) {
    if (const auto self = weak.lock()) self->ShowPopup(e.tileID, EBuildingSource::Capture);
  });
  MEvent::Subscribe<PlayEvent_ReclaimKiosk>(this, [weak](const PlayEvent_ReclaimKiosk& e) {
    if (const auto self = weak.lock()) self->ShowPopup(e.kioskID, EBuildingSource::Recapture);
  });
  // A container built outside the game loop has no frames to wait on.
  if (engine::Player::Current()) WaitForDefenceAsync(weak, _lifetime.Token()).Forget();
}

void BuildingPopupController::Dispose() {
  // The same token goes to the wait for the defence manager, the wait for a free screen and the
  // closing delay, so this one call cancels all three.
  _lifetime.Cancel();
  MEvent::Unsubscribe(this);
  // View() gives null for a destroyed popup, which keeps the raw pointer from being used after the
  // object has gone.
  if (IBuildingRewardPopup* view = View()) view->CloseClicked().UnsubscribeAll(this);
  _closeHandlerSubscribed = false;
  if (_subscription) {
    _subscription->Dispose();
    _subscription.reset();
  }
}

namespace {

bool DefenceManagerIsUp() {
  return bool(DefenceManager::inst);
}

}  // namespace

// Losses come from the defence manager's own stream, and that manager may not exist yet when
// Initialize runs, so subscribing has to wait for it.
engine::Task<> BuildingPopupController::WaitForDefenceAsync(std::weak_ptr<BuildingPopupController> weak,
                                                             engine::CancellationToken token) {
  try {
    engine::Wait defence = engine::WaitUntil(&DefenceManagerIsUp, token);
    co_await defence;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Time has passed since the wait began, so both the controller and the manager are checked again
  // before the subscription is stored for Dispose to end.
  const auto self = weak.lock();
  if (!self || !DefenceManager::inst) co_return;
  self->_subscription = DefenceManager::inst->OnKioskCaptured().Subscribe([weak](const std::string& kioskId) {
    if (const auto live = weak.lock()) live->ShowPopup(kioskId, EBuildingSource::Lost);
  });
}

engine::Task<bool> BuildingPopupController::LoadViewAsync(std::weak_ptr<BuildingPopupController> weak) {
  auto self = weak.lock();
  if (!self) co_return false;
  if (!self->View() && self->_viewProvider) {
    const std::shared_ptr<IBuildingRewardPopupViews> provider = self->_viewProvider;
    // The load may outlast the controller: it holds none of it while it waits.
    self.reset();
    engine::Task<IBuildingRewardPopup*> load = provider->LoadPopup();
    IBuildingRewardPopup* view = co_await load;
    self = weak.lock();
    if (!self) co_return false;
    // Two announcements can be loading at the same time. The first to finish stores its view; the
    // second then finds View() set and keeps the stored one.
    if (!self->View() && view) {
      self->_view = view;
      self->_viewObject = &view->AsComponent();
      // The flag belongs to one popup object. A newly loaded popup has no close handler yet, even
      // if a destroyed predecessor had one.
      self->_closeHandlerSubscribed = false;
    }
  }
  IBuildingRewardPopup* view = self->View();
  if (view && !self->_closeHandlerSubscribed) {
    view->CloseClicked().Subscribe(self.get(), &BuildingPopupController::HidePopup);
    self->_closeHandlerSubscribed = true;
  }
  co_return view != nullptr;
}

// The id is taken by value and moved into the coroutine, because the event that carried it may be
// gone before the load ends.
void BuildingPopupController::ShowPopup(std::string tileId, EBuildingSource source) {
  ShowAsync(weak_from_this(), std::move(tileId), source).Forget();
}

// The controller's own open popup counts as busy too, which is what makes announcements queue.
// Without a fight controller only the popup decides.
bool BuildingPopupController::IsScreenBusy() const {
  if (const IBuildingRewardPopup* view = View(); view && view->IsOpened()) return true;
  const std::shared_ptr<IFightEndController>& fightEnd = _fightEndController.Value();
  return fightEnd && fightEnd->IsResultShowing();
}

engine::Task<> BuildingPopupController::ShowAsync(std::weak_ptr<BuildingPopupController> weak, std::string tileId,
                                                   EBuildingSource source) {
  try {
    engine::Task<bool> load = LoadViewAsync(weak);
    if (!co_await load) co_return;
    MapBehaviour* map = MapBehaviour::inst();
    // The tile is a raw pointer and is read only before the next co_await; what is needed later is
    // copied into the item and itemType.
    MapTile* tile = map ? map->GetTile(tileId) : nullptr;
    if (!tile) co_return;
    EItemType itemType = EItemType::None;
    // The kind comes from the tile's class. Any other kind of tile ends here without an
    // announcement.
    if (dynamic_cast<MapTile_Kiosk*>(tile)) itemType = EItemType::Kiosk;
    else if (dynamic_cast<MapTile_Business*>(tile)) itemType = EItemType::Business;
    else co_return;
    const auto item = ItemRewardFactory::CreateBuilding(tileId, itemType, std::to_string(tile->GetBannerImage().id));

    auto self = weak.lock();
    if (!self) co_return;
    const std::shared_ptr<IItemVisualProvider> visuals = self->_itemVisualProvider.Value();
    // The strong reference is dropped before each long wait, so the controller can be destroyed
    // meanwhile; the lock after the wait finds out.
    self.reset();
    if (!visuals) co_return;
    engine::Task<std::shared_ptr<const ItemVisual>> making = visuals->CreateVisual(item);
    std::shared_ptr<const ItemVisual> visual = co_await making;

    self = weak.lock();
    if (!self) co_return;
    const std::string message = building_popup_controller::MessageKey(source);
    ResultViewData texts;
    if (const std::shared_ptr<IRewardPopupDetails>& details = self->_resultPopupVisualProvider.Value()) {
      // A loss has its own colour and top title. Otherwise the building kind picks the top title
      // and the source only the message: a bought business gets TitleTopBusinessKey with
      // TitleDownKeyBought, a captured kiosk TitleTopKioskKey with TitleDownKeyCaptured.
      if (source == EBuildingSource::Lost)
        texts = details->CreateRewardViewData(EColorPreset::Aggresive, TitleTopLost, message);
      else
        texts = details->CreateRewardViewData(
            EColorPreset::Positive, itemType == EItemType::Business ? TitleTopBusinessKey : TitleTopKioskKey, message);
    }
    // Copied out while the controller is still held, since the waits below run without it.
    const engine::CancellationToken lifetime = self->_lifetime.Token();
    self.reset();

    // One announcement at a time, and none over a fight's result. Announcements that waited together wake
    // together: the first to go on opens the popup, so the others look again and wait for it to close.
    const std::function<bool()> screenFree = [weak] {
      const auto live = weak.lock();
      // A destroyed controller reads as a free screen, so the wait ends and the check after it can
      // leave.
      return !live || !live->IsScreenBusy();
    };
    IBuildingRewardPopup* view = nullptr;
    for (;;) {
      co_await engine::WaitUntil(screenFree, lifetime);
      self = weak.lock();
      if (!self || !self->View()) co_return;
      // This answer holds only until the coroutine next suspends, so no other wait may come
      // between the check and Show.
      if (!self->IsScreenBusy()) break;
      self.reset();
    }
    view = self->View();
    // Show may outlast the popup. This reference tells afterwards whether the raw view pointer may
    // still be used.
    const engine::Ref<engine::Component> alive = self->_viewObject;
    self.reset();
    engine::Task<> show = view->Show(std::move(visual), std::move(texts));
    co_await show;
    if (!alive) co_return;
    // The close button appears only once Show has finished; HideAsync takes it away again before
    // closing.
    view->SetCloseButtonShown(true);
    self = weak.lock();
    if (!self) co_return;
    // Each shown announcement gets its own number. If this one is 5 and another follows as 6, the
    // timer started with 5 no longer matches and leaves the newer popup open.
    const std::int32_t showId = ++self->_showId;
    AutoCloseAsync(weak, showId, lifetime).Forget();
  } catch (const engine::OperationCanceled&) {
  } catch (const std::exception& e) {
    // The coroutine was started with Forget, so no caller would receive the exception.
    // Cancellation is an ordinary end and is not logged.
    engine::Log::Exception(e);
  }
}

engine::Task<> BuildingPopupController::AutoCloseAsync(std::weak_ptr<BuildingPopupController> weak,
                                                        std::int32_t showId, engine::CancellationToken token) {
  try {
    // Unscaled time keeps the delay independent of any slowing or pausing of game time.
    co_await engine::Delay(AutoCloseSeconds, engine::TimeKind::Unscaled, token);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  const auto self = weak.lock();
  // A later announcement has its own timer.
  if (!self || self->_showId != showId || !self->View() || !self->View()->IsOpened()) co_return;
  self->HidePopup();
}

void BuildingPopupController::HidePopup() { HideAsync(weak_from_this()).Forget(); }

engine::Task<> BuildingPopupController::HideAsync(std::weak_ptr<BuildingPopupController> weak) {
  // With a popup already loaded this only makes sure that the close handler is attached.
  engine::Task<bool> load = LoadViewAsync(weak);
  if (!co_await load) co_return;
  const auto self = weak.lock();
  IBuildingRewardPopup* view = self ? self->View() : nullptr;
  if (!view) co_return;
  view->SetCloseButtonShown(false);
  engine::Task<> hide = view->Hide();
  co_await hide;
}
