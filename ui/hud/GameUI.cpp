/*
 * Runs the HUD's roll lock and its two slot widgets. A roll locks input, asks the dice machine to
 * roll, then unlocks at once or after a delay, depending on the hero's state.
 * UpdateHudWidgetsState switches the widgets on or off and starts an asynchronous load for one
 * that is wanted but not yet placed; the request flags and view references together prevent double
 * placement.
 */
#include "ui/hud/GameUI.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IDiceRollStateMachine.h"
#include "core/ServiceLocator.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "startup/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/widgetslots/EHudWidget.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace {

constexpr const char* kBossSlot = "Boss";
constexpr const char* kNextDistrictSlot = "NextDistrict";

std::shared_ptr<IWidgetSlotsController> Slots() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IWidgetSlotsController>() : nullptr;
}

}  // namespace

HeroBehaviour* GameUI::Hero() const {
  if (hero) return hero.get();
  Game* game = Game::inst.get();
  return game ? game->hero.get() : nullptr;
}

IDiceRollStateMachine* GameUI::Machine() const {
  if (diceRollStateMachine) return diceRollStateMachine;
  auto* locator = ServiceLocator::Instance();
  const auto machine = locator ? locator->Get<IDiceRollStateMachine>() : nullptr;
  return machine.get();
}

void GameUI::SetGameUIState(EGameUIState next) {
  if (next == state) return;
  // Stored before the event, so a listener that reads `state` sees the new value.
  state = next;
  StateChanged.Raise(next);
}

void GameUI::LockRoll(bool locked) {
  rollLocked_ = locked;
  if (rollButton) rollButton->SetInteractable(!locked);
  if (GameCanvasGroup) GameCanvasGroup->interactable = !locked;
}

void GameUI::InvokeThrowDiceAction() {
  LockRoll(true);
  if (auto* machine = Machine()) machine->RequestRoll();
  // Read after the request, so that a throw it has just started is seen here.
  HeroBehaviour* current = Hero();
  if (current && current->state == EHeroState::ThrowingDice) {
    // An older timer would end this lock early: one started 1 s ago would unlock 0.51 s into the
    // new roll.
    if (unlock_.IsRunning()) StopRoutine(unlock_);
    unlock_ = StartRoutine(UnlockRollLater());
    // A routine that isn't running after the start falls through to the unlock, so the roll can't
    // stay locked waiting for it.
    if (unlock_.IsRunning()) return;
  }
  LockRoll(false);
}

engine::Routine GameUI::UnlockRollLater() {
  co_await engine::Delay(ThrowDiceLockSeconds);
  LockRoll(false);
}

void GameUI::ResetThrowDiceAction() {
  if (HeroBehaviour* current = Hero()) current->ResetState();
  // Least form until the development move buttons land: there are none to make interactable.
  if (auto* machine = Machine()) machine->SwitchTo(EDiceRollContext::Move, nullptr);
}

void GameUI::UpdateHudWidgetsState() {
  const auto slots = Slots();
  if (!slots) return;
  const Game* game = Game::inst.get();
  const bool nextDistrictWanted = game && game->CanShowNewDistrictButton();
  // Only a wanted widget is loaded; an unwanted one is just switched off, its view kept for later.
  if (nextDistrictWanted) EnsureWidget(false);
  slots->SetActive(kNextDistrictSlot, nextDistrictWanted);
  const bool bossWanted = game && game->IsBossUndefeatedOnCurrentMap();
  if (bossWanted) EnsureWidget(true);
  slots->SetActive(kBossSlot, bossWanted);
}

void GameUI::EnsureWidget(bool boss) {
  if (boss ? bossActiveView : nextDistrictActiveView) return;
  // One request at a time: the view arrives later, and a second request would only find the slot taken.
  bool& requested = boss ? bossRequested_ : nextDistrictRequested_;
  if (requested) return;
  requested = true;
  PlaceWidgetAsync(engine::Ref<GameUI>(this), boss).Forget();
}

// Static, with the HUD passed as a reference, because the HUD may be destroyed while the view
// loads; `self` is checked before its members are touched.
engine::Task<> GameUI::PlaceWidgetAsync(engine::Ref<GameUI> self, bool boss) {
  auto* locator = ServiceLocator::Instance();
  const auto slots = Slots();
  const auto views = locator ? locator->Get<IViewProvider>() : nullptr;
  SlotWidgetView* view = nullptr;
  if (slots && views) {
    engine::Task<SlotWidgetView*> load =
        views->GetAsync<SlotWidgetView>(boss ? EHudWidget::Boss : EHudWidget::NextDistrict);
    view = co_await load;
  }
  if (!self) co_return;
  (boss ? self->bossRequested_ : self->nextDistrictRequested_) = false;
  // The flag is cleared before the checks below, so a failed load or refused slot can be tried
  // again on a later update.
  engine::Ref<SlotWidgetView>& placed = boss ? self->bossActiveView : self->nextDistrictActiveView;
  if (!view || placed) co_return;
  // `slots` needs no check here: a view is loaded only when both services were found.
  if (!slots->TryPlace(boss ? kBossSlot : kNextDistrictSlot, &view->transform())) co_return;
  // Recorded only once the slot has accepted it, so OnDestroy removes just the widgets this HUD
  // placed.
  placed = view;
  if (boss) {
    // Least form until the boss fight screen lands: nothing to open.
    view->BindClick([] {});
  } else {
    view->BindClick([self] {
      if (self) self->ShowAreaCompletionScreen();
    });
  }
}

void GameUI::OnDestroy() {
  // Awake lets the first HUD keep the instance, so destroying another one must not clear it.
  if (_instance.get() == this) _instance = nullptr;
  const auto slots = Slots();
  if (slots && bossActiveView) slots->Remove(kBossSlot);
  if (slots && nextDistrictActiveView) slots->Remove(kNextDistrictSlot);
  bossActiveView = nullptr;
  nextDistrictActiveView = nullptr;
}
