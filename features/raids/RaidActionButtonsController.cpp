/*
 * Connects the before-fight screen's buttons to the controllers behind them and keeps the perk and
 * heal offers in step with the raid. Activate must find the screen before anything else has an
 * effect: until then, and again after Deactivate, the update methods leave the screen alone. A
 * click runs a handler that opens another screen, and when one of the two ad screens closes all
 * the buttons are refreshed. The heal offer also rests on a flag in the raid storage, which is set
 * by a successful heal and cleared off heal stages.
 */
#include "features/raids/RaidActionButtonsController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/IRaidPlayerHealthController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/IReadOnlyRaidMainData.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"

// No callbacks are attached here: weak_from_this yields nothing usable until a shared_ptr owns the
// object, so the wiring waits for Activate.
RaidActionButtonsController::RaidActionButtonsController(
    std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IRaidController> raid,
    std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidMainDataProvider> mainData,
    std::shared_ptr<IRaidPlayerHealthController> health, std::shared_ptr<IEnemyInfoScreenController> enemyInfo,
    std::shared_ptr<IRaidTooltipController> tooltips, std::shared_ptr<IPerksScreenController> perks,
    std::shared_ptr<IPerksForAdScreenController> perksForAd, std::shared_ptr<IHealForAdScreenController> healForAd)
    : _screens(std::move(screens)),
      _raid(std::move(raid)),
      _storage(std::move(storage)),
      _mainData(std::move(mainData)),
      _health(std::move(health)),
      _enemyInfo(std::move(enemyInfo)),
      _tooltips(std::move(tooltips)),
      _perks(std::move(perks)),
      _perksForAd(std::move(perksForAd)),
      _healForAd(std::move(healForAd)) {}

// The close event is subscribed with a plain `this`, so it has to be released before the object
// goes. The button slots are cleared too, if a screen is still held.
RaidActionButtonsController::~RaidActionButtonsController() {
  CancelHealTooltip();
  UnsubscribeFromButtons();
  _screens->OnScreenClosed().UnsubscribeAll(this);
}

// Ends only the tooltip wait; the button slots and the close subscription stay until Deactivate or
// destruction.
void RaidActionButtonsController::Dispose() { CancelHealTooltip(); }

void RaidActionButtonsController::Activate() {
  _screen = _screens->GetScreen<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
  if (!_screen) {
    engine::Log::Error("[RaidActionButtonsController] Screen is null!");
    return;
  }
  SubscribeToButtons();
  // Removing the handler first keeps it subscribed once when Activate runs twice without a
  // Deactivate between, so one closed screen causes one refresh.
  _screens->OnScreenClosed().Unsubscribe(this, &RaidActionButtonsController::OnScreenClosed);
  _screens->OnScreenClosed().Subscribe(this, &RaidActionButtonsController::OnScreenClosed);
  _isHealingButtonTooltipShown = false;
}

// The slots are cleared before `_screen` is dropped, because UnsubscribeFromButtons reaches them
// through it and does nothing once it is null.
void RaidActionButtonsController::Deactivate() {
  CancelHealTooltip();
  UnsubscribeFromButtons();
  _screens->OnScreenClosed().Unsubscribe(this, &RaidActionButtonsController::OnScreenClosed);
  _screen = nullptr;
}

// The screen's button slots hold one callback each; the handlers reach this controller only while it lives.
void RaidActionButtonsController::SubscribeToButtons() {
  const std::weak_ptr<RaidActionButtonsController> weak = weak_from_this();
  // Wraps a member function in a callback that holds only a weak reference, so the screen does not
  // keep this controller alive. The lock holds it for the length of the handler.
  const auto bind = [weak](void (RaidActionButtonsController::*handler)()) {
    return [weak, handler] {
      if (const auto self = weak.lock()) ((*self).*handler)();
    };
  };
  _screen->OnEnemyInfoClicked = bind(&RaidActionButtonsController::HandleEnemyInfo);
  _screen->OnShowPerksClicked = bind(&RaidActionButtonsController::HandleShowPerks);
  _screen->OnPerksForAdClicked = bind(&RaidActionButtonsController::HandlePerksForAd);
  _screen->OnHealForAdClicked = bind(&RaidActionButtonsController::HandleHealForAd);
}

void RaidActionButtonsController::UnsubscribeFromButtons() {
  if (!_screen) return;
  _screen->OnEnemyInfoClicked = nullptr;
  _screen->OnShowPerksClicked = nullptr;
  _screen->OnPerksForAdClicked = nullptr;
  _screen->OnHealForAdClicked = nullptr;
}

void RaidActionButtonsController::HandleEnemyInfo() { _enemyInfo->ShowCurrentEnemies().Forget(); }

void RaidActionButtonsController::HandleShowPerks() { _perks->Show(); }

void RaidActionButtonsController::HandlePerksForAd() { _perksForAd->Show(); }

void RaidActionButtonsController::HandleHealForAd() {
  const std::weak_ptr<RaidActionButtonsController> weak = weak_from_this();
  _healForAd->Show([weak] {
    if (const auto self = weak.lock()) self->HandleSuccessHealing();
  });
}

// Only records that the heal was taken. The button itself changes at the next refresh, such as the
// one when the heal screen closes.
void RaidActionButtonsController::HandleSuccessHealing() { _storage->SetIsAdsHealUsed(true); }

// Closing either ad screen can change what is still on offer; other screen types are ignored.
void RaidActionButtonsController::OnScreenClosed(ERaidScreenType type) {
  if (type == ERaidScreenType::PerksForAdScreen || type == ERaidScreenType::HealForAdScreen) UpdateAllButtons();
}

void RaidActionButtonsController::UpdateAllButtons() {
  UpdateHealButton();
  UpdatePerksButton();
  UpdatePerksForAdButton();
}

void RaidActionButtonsController::UpdateHealButton() {
  if (!_screen) return;
  const bool show = IsTimeToShowHealButton();
  _screen->SetAdsHealButtonVisible(show);
  // Refreshes after the tooltip has shown do not start another wait, until Activate clears the
  // flag.
  if (show && !_isHealingButtonTooltipShown) ShowHealTooltip().Forget();
}

void RaidActionButtonsController::UpdatePerksButton() {
  if (_screen) _screen->SetPerksButtonInteractable(!_storage->GetActivePerks().empty());
}

void RaidActionButtonsController::UpdatePerksForAdButton() {
  if (!_screen) return;
  _screen->SetAdsPerkButtonVisible(_perksForAd->IsAvailable());
  _screen->SetAdsPerkButtonCounter(_perksForAd->AdsLeft());
}

// With a step of 3, stage 4 gives 3 % 3 = 0 and is a heal stage, stage 5 gives 1 and is not. Stage
// 1 would also give 0, so it is shut out by the first test. The zero test must stay ahead of the
// remainder, which is undefined for a zero divisor.
bool RaidActionButtonsController::IsHealStage(std::int32_t stage, std::int32_t healPerFight) {
  // The remainder of a truncating division, so a negative step counts as its absolute value.
  return stage >= 2 && healPerFight != 0 && (stage - 1) % healPerFight == 0;
}

// More than a query: off a heal stage it also writes the storage. Missing raid data counts as a
// step of 0, so it takes that same path.
bool RaidActionButtonsController::IsTimeToShowHealButton() {
  const auto data = _mainData->Data();
  const std::int32_t healPerFight = data ? data->AdvHealPerFight() : 0;
  if (IsHealStage(_raid->CurrentStage(), healPerFight))
    return !_storage->IsAdsHealUsed() && _health->HasAnyDamagedDromak();
  // Off a heal stage the heal of the last one is forgotten, so the next heal stage offers it again.
  _storage->SetIsAdsHealUsed(false);
  return false;
}

engine::Task<> RaidActionButtonsController::ShowHealTooltip() {
  // A refresh during the delay starts the wait anew, so at most one tooltip is pending.
  CancelHealTooltip();
  engine::CancellationTokenSource cts;
  _healTooltipCts = cts;
  // Taken before the wait, since the controller may be destroyed while the coroutine is suspended;
  // after it, members are reached only through `self`.
  const std::weak_ptr<RaidActionButtonsController> weak = weak_from_this();
  engine::Task<bool> waiting =
      engine::Delay(TooltipShowDelay, engine::TimeKind::Scaled, cts.Token()).SuppressCancellation();
  // The wait yields true when it was cancelled, and then the tooltip stays hidden.
  if (co_await waiting) co_return;
  const auto self = weak.lock();
  if (!self) co_return;
  self->_tooltips->SetHealButtonTooltipVisible(true);
  // Set only once the tooltip is really shown, so a cancelled wait leaves a later refresh free to
  // try again.
  self->_isHealingButtonTooltipShown = true;
}

void RaidActionButtonsController::CancelHealTooltip() {
  if (!_healTooltipCts) return;
  _healTooltipCts->Cancel();
  _healTooltipCts->Dispose();
  // Emptying the optional makes a repeated call do nothing, which lets Dispose, Deactivate and the
  // destructor all call this in any order.
  _healTooltipCts.reset();
}
