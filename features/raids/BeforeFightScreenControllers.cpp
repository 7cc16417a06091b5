/*
 * Two controllers run the raid's before-fight screen. The first shows the screen, turns its button
 * clicks into events of its own and enables the fight button only while at least one unit is
 * selected. The second fills the screen's deck view with cards, keeps them in step with health,
 * revival and selection, and opens a unit's window on request. Both fetch the same screen from the
 * raid screen controller, so it has to be available there before the cards are activated. Their
 * handlers point back at the controllers, which is why both unsubscribe when destroyed.
 */
#include "features/raids/BeforeFightScreenControllers.h"

#include <utility>

#include "characters/IDromakShardsActiveMarker.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/IDromakInteractionController.h"
#include "features/raids/IPlayerDeckController.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidFightManager.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/RaidModel.h"
#include "features/raids/ui/DromakDeckView.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidDromakWindowView.h"
#include "startup/foundation/GameConfigSO.h"

BeforeFightScreenController::BeforeFightScreenController(std::shared_ptr<IRaidScreenController> screens,
                                                         std::shared_ptr<IRaidController> raid,
                                                         std::shared_ptr<IDromakInteractionController> interaction,
                                                         std::shared_ptr<IPlayerDeckController> deck)
    : _screens(std::move(screens)), _raid(std::move(raid)), _interaction(std::move(interaction)), _deck(std::move(deck)) {}

// The subscriptions and button callbacks hold a bare `this`, so they must not outlive the
// controller.
BeforeFightScreenController::~BeforeFightScreenController() { UnsubscribeFromEvents(); }

void BeforeFightScreenController::Show() {
  _screens->ShowScreen(ERaidScreenType::BeforeFightScreen);
  _screen = _screens->GetScreen<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
  // Without a screen nothing is subscribed and no update is scheduled, so the code below can use
  // `_screen` unchecked.
  if (!_screen) {
    engine::Log::Error("[BeforeFightScreenController] screen is null!");
    return;
  }
  SubscribeToEvents();
  _screen->SetStageInfo(_raid->CurrentStage(), _raid->TotalStages());
  // The squad the state restores later in this frame decides the buttons.
  UpdateAtEndOfFrame(weak_from_this()).Forget();
}

// Only a weak pointer is held across the wait, so a pending update does not prolong the
// controller's life. If the controller is gone by the end of the frame, the update is skipped.
engine::Task<> BeforeFightScreenController::UpdateAtEndOfFrame(std::weak_ptr<BeforeFightScreenController> weak) {
  engine::Task<> frameEnd = engine::EndOfFrame().AsTask();
  co_await frameEnd;
  if (auto self = weak.lock()) self->UpdateFightButtonInteractable();
}

// Can be called again for a screen that is already bound: assigning a button callback replaces the
// former one, and the shared events are unsubscribed before they are subscribed.
void BeforeFightScreenController::SubscribeToEvents() {
  _screen->OnExitClicked = [this] { _onPlayerExit.Raise(); };
  _screen->OnFightEnterClicked = [this] { _onPlayerFightEnter.Raise(); };
  // Continue and fight raise the same event, so listeners cannot tell which of the two buttons was
  // pressed.
  _screen->OnContinueClicked = [this] { _onPlayerFightEnter.Raise(); };
  _screen->OnEditClicked = [this] { _onPlayerEdit.Raise(); };
  // Forcing a fight's result is for testers only.
  const bool tester = GameConfigSO::inUse && GameConfigSO::inUse->IAmTester;
  // For anyone but a tester the callback is set to null, which also removes one left from an
  // earlier binding. A missing config counts as not a tester.
  _screen->OnVictoryClicked = tester ? std::function<void()>([this] { _onVictorySet.Raise(); }) : nullptr;
  _screen->OnDefeatClicked = tester ? std::function<void()>([this] { _onDefeatSet.Raise(); }) : nullptr;
  // Dropping the old subscription first keeps a second `Show` from making the handler run twice
  // for one event.
  _screens->OnScreenClosed().Unsubscribe(this, &BeforeFightScreenController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &BeforeFightScreenController::OnScreenClosed);
  _interaction->OnDromakSelectionChanged().Unsubscribe(this, &BeforeFightScreenController::OnSelectionChanged);
  _interaction->OnDromakSelectionChanged().Subscribe(this, &BeforeFightScreenController::OnSelectionChanged);
}

// Works before the first `Show` as well: the shared events are released in any case, and the
// button callbacks only when there is a screen.
void BeforeFightScreenController::UnsubscribeFromEvents() {
  _screens->OnScreenClosed().Unsubscribe(this, &BeforeFightScreenController::OnScreenClosed);
  _interaction->OnDromakSelectionChanged().Unsubscribe(this, &BeforeFightScreenController::OnSelectionChanged);
  if (!_screen) return;
  _screen->OnExitClicked = nullptr;
  _screen->OnFightEnterClicked = nullptr;
  _screen->OnEditClicked = nullptr;
  _screen->OnContinueClicked = nullptr;
  _screen->OnEnemyInfoClicked = nullptr;
  _screen->OnShowPerksClicked = nullptr;
  _screen->OnPerksForAdClicked = nullptr;
  _screen->OnReviveClicked = nullptr;
  _screen->OnHealForAdClicked = nullptr;
  _screen->OnVictoryClicked = nullptr;
  _screen->OnDefeatClicked = nullptr;
}

// The event reports the type of the screen that closed, so the closing of other raid screens
// leaves the bindings alone.
void BeforeFightScreenController::OnScreenClosed(ERaidScreenType type) {
  if (type == ERaidScreenType::BeforeFightScreen) UnsubscribeFromEvents();
}

// The arguments are not needed, because the selected count is read afresh from the deck.
void BeforeFightScreenController::OnSelectionChanged(std::int32_t, bool) { UpdateFightButtonInteractable(); }

// A count of 0 disables the button and 1 or more enables it. The screen is checked because this
// also runs from the deferred update.
void BeforeFightScreenController::UpdateFightButtonInteractable() {
  const bool interactable = _deck->GetSelectedCount() > 0;
  if (_screen) _screen->SetFightButtonInteractable(interactable);
}

// Unsubscribing comes first, so closing the screen here does not come back through
// `OnScreenClosed`.
void BeforeFightScreenController::Hide() {
  UnsubscribeFromEvents();
  _screens->CloseScreen(ERaidScreenType::BeforeFightScreen);
}

void BeforeFightScreenController::SetEditMode() {
  if (_screen) _screen->SetEditMode();
}

void BeforeFightScreenController::SetQuickMode() {
  if (_screen) _screen->SetQuickMode();
}

DromakCardsViewController::DromakCardsViewController(std::shared_ptr<IRaidScreenController> screens,
                                                     std::shared_ptr<IPlayerDeckController> deck,
                                                     std::shared_ptr<IRaidStorage> storage,
                                                     std::shared_ptr<IRaidPlayerHealthController> health,
                                                     std::shared_ptr<IRaidFightManager> fight,
                                                     engine::di::Lazy<IDromakInteractionController> interaction,
                                                     std::shared_ptr<IDromakShardsActiveMarker> shardsActive)
    : _screens(std::move(screens)),
      _deck(std::move(deck)),
      _storage(std::move(storage)),
      _health(std::move(health)),
      _fight(std::move(fight)),
      _interaction(std::move(interaction)),
      _shardsActive(std::move(shardsActive)) {}

DromakCardsViewController::~DromakCardsViewController() {
  _health->OnDromakHealthChanged().UnsubscribeAll(this);
  _health->OnDromakRevived().UnsubscribeAll(this);
  // Asking for the value would create the interaction controller, so one that was never used is
  // not created just to unsubscribe from it.
  if (_interaction.IsValueCreated()) _interaction.Value()->OnDromakSelectionChanged().UnsubscribeAll(this);
  if (_deckView) {
    _deckView->OnDromakCardClicked.UnsubscribeAll(this);
    _deckView->OnReviveButtonClicked.UnsubscribeAll(this);
    _deckView->OnDromakInfoClicked.UnsubscribeAll(this);
  }
}

// A unit without a stored record counts as dead, just like one whose health is 0.
bool DromakCardsViewController::IsDromakAlive(std::int32_t id) const {
  const auto record = _storage->GetDromakInfo(id);
  return record && record->Health > 0;
}

bool DromakCardsViewController::IsDromakSelected(std::int32_t id) const { return _deck->IsDromakSelected(id); }

float DromakCardsViewController::GetDromakHealth(std::int32_t id) const { return _health->GetDromakHealth(id); }

// Binds the deck view of the current screen: look-up, then card setup, then subscriptions. If the
// screen or its deck view is missing, it logs an error and subscribes to nothing.
void DromakCardsViewController::Activate() {
  _screen = _screens->GetScreen<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
  if (!_screen) {
    engine::Log::Error("[DromakCardsViewController] Screen is null!");
    return;
  }
  _deckView = _screen->_dromakDeckView;
  if (!_deckView) {
    engine::Log::Error("[DromakCardsViewController] DromakDeckView is null!");
    return;
  }
  // The view receives the alive, selected and health queries as callbacks instead of fixed values.
  // They capture `this`, so they may be called only while the controller lives.
  _deckView->Setup(
      _deck->GetAllAvailableCards(), _deck->GetSelectedCount(), [this](std::int32_t id) { return IsDromakAlive(id); },
      [this](std::int32_t id) { return IsDromakSelected(id); }, [this](std::int32_t id) { return GetDromakHealth(id); });
  // Clears whatever an earlier activation subscribed, so that after two activations one card click
  // is still raised once, not twice.
  Deactivate();
  // Card and revive clicks are only passed on to this controller's listeners, while the info click
  // is handled here.
  _deckView->OnDromakCardClicked.Subscribe(this, [this](std::int32_t id) { _onCardClicked.Raise(id); });
  _deckView->OnReviveButtonClicked.Subscribe(this, [this](std::int32_t id) { _onReviveButtonClicked.Raise(id); });
  _deckView->OnDromakInfoClicked.Subscribe(this, &DromakCardsViewController::OnDromakDebugInfoClicked);
  _health->OnDromakHealthChanged().Subscribe(this, &DromakCardsViewController::OnHealthChanged);
  _health->OnDromakRevived().Subscribe(this, &DromakCardsViewController::OnRevived);
  // This is where the lazy interaction controller gets created if nothing has used it yet; from
  // then on `Deactivate` and the destructor unsubscribe from it too.
  _interaction.Value()->OnDromakSelectionChanged().Subscribe(this, &DromakCardsViewController::OnSelectionChanged);
}

// The health and selection events are released even when there is no deck view, since they do not
// depend on it.
void DromakCardsViewController::Deactivate() {
  _health->OnDromakHealthChanged().UnsubscribeAll(this);
  _health->OnDromakRevived().UnsubscribeAll(this);
  if (_interaction.IsValueCreated()) _interaction.Value()->OnDromakSelectionChanged().UnsubscribeAll(this);
  if (!_deckView) return;
  _deckView->OnDromakCardClicked.UnsubscribeAll(this);
  _deckView->OnReviveButtonClicked.UnsubscribeAll(this);
  _deckView->OnDromakInfoClicked.UnsubscribeAll(this);
}

// Drops the listeners of this controller's own events; its subscriptions to others are ended by
// `Deactivate` and the destructor.
void DromakCardsViewController::Dispose() {
  _onCardClicked.Clear();
  _onReviveButtonClicked.Clear();
}

void DromakCardsViewController::OnHealthChanged(std::int32_t id, float, float after) {
  if (!_deckView) return;
  _deckView->SetDromakHealth(id, after);
  _deckView->PlayHealAnimation(id);
}

void DromakCardsViewController::OnRevived(std::int32_t id) {
  if (_deckView) _deckView->PlayHealAnimation(id);
}

void DromakCardsViewController::OnSelectionChanged(std::int32_t id, bool selected) {
  if (_deckView) _deckView->SetDromakSelected(id, selected);
}

// Opens a window for one unit: gathers the data, picks the template, instantiates it under the
// raid UI root, arranges its removal on close and then opens it.
void DromakCardsViewController::OnDromakDebugInfoClicked(std::int32_t id) {
  if (!_screen) return;
  RaidDromakWindowData data;
  data.dromakID = id;
  // The unit as it stands in the fight being prepared, so the window compares its card with its fighter.
  data.fighter = _fight->GetAllyFighterStats(id);
  // The mere presence of the shards marker selects the shards window; nothing is read from the
  // marker.
  const engine::Template& windowTemplate =
      _shardsActive ? _screen->raidDromakWindowShards() : _screen->raidDromakWindow();
  const engine::Ref<engine::Transform> root = _screens->RaidUiRoot();
  if (!windowTemplate.IsValid() || !root) {
    engine::Log::Error("[DromakCardsViewController] No unit window to open!");
    return;
  }
  engine::GameObject& made = engine::Instantiate(windowTemplate, root.get());
  // Places the new window after the root's other children.
  made.transform().SetAsLastSibling();
  auto* plain = made.GetComponent<RaidDromakWindowView>();
  auto* shards = made.GetComponent<RaidDromakWindowView_Shards>();
  // Either kind of window may be on the template. Casting both to their common base lets the
  // checks and the close handling below serve the two alike; if neither is found, the result is
  // null.
  UIScreen* window = plain ? static_cast<UIScreen*>(plain) : static_cast<UIScreen*>(shards);
  if (!window) {
    engine::Log::Error("[DromakCardsViewController] The unit window template has no RaidDromakWindowView!");
    // The instance is already in the UI at this point, so it has to be removed before giving up.
    engine::Object::Destroy(made);
    return;
  }
  // Each window goes away when it has closed, whichever closed it.
  auto token = std::make_shared<engine::SubscriptionToken>();
  // The handler needs its own token to unsubscribe, but `Subscribe` returns it only after the
  // lambda is built. The lambda therefore shares a pointer whose value is filled in afterwards.
  engine::Ref<UIScreen> ref = window;
  *token = window->OnEvent.Subscribe([ref, token](const ScreenEvent& e) {
    // Earlier events such as opening are passed over, and a window that is already destroyed is
    // left alone.
    if (e.type != ScreenEventType::AfterClose || !ref) return;
    ref->OnEvent.Unsubscribe(*token);
    engine::Object::Destroy(ref->gameObject());
  });
  // Opening comes after subscribing, so the handler is in place for whatever events the window
  // raises from here on. With `plain` null, `shards` must be set, because `window` was checked
  // above.
  if (plain)
    plain->OpenRaid(std::move(data));
  else
    shards->OpenRaid(std::move(data));
}
