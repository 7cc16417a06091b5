/*
 * Takes a superpunch from the paid opening of the dial to the landed blow or the refund.
 * TryActivateSuperpunch pays, picks an ally and slows time; ExecuteSuperpunch arms that ally and
 * restores time; OnSuperpunchApplied makes the payment final. CancelSuperpunch and
 * OnSuperpunchOwnerDied leave from the dial or the armed state. Two flags tell these stages apart,
 * a third remembers whether a refund is still owed, and a delayed call that slows time further
 * must be killed at each change of stage.
 */
#include "fight/superpunch/SuperpunchController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/IHeroController.h"
#include "config/IUniversalConditionsController.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Enum.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/FighterState.h"
#include "fight/presentation/FightUIView.h"
#include "fight/presentation/superpunch/SuperpunchView.h"
#include "fight/superpunch/ISuperkickDataProvider.h"

namespace {

// A time scale at or above this is the fight's end resetting it to 1, which a cancel leaves alone.
constexpr float kFullTimeScale = 0.999f;

// A null fighter counts as not dying, so callers test for null themselves.
bool IsDyingFighter(const Fighter* fighter) { return fighter && fighter->CurrentState() == FighterState::Dying; }

}  // namespace

SuperpunchController::SuperpunchController(std::shared_ptr<ISuperkickDataProvider> dataProvider,
                                           std::shared_ptr<IEnergyController> energyController,
                                           std::shared_ptr<IHeroController> heroController,
                                           std::shared_ptr<IUniversalConditionsController> universalConditionsController)
    : _dataProvider(std::move(dataProvider)),
      _energyController(std::move(energyController)),
      _heroController(std::move(heroController)),
      _universalConditionsController(std::move(universalConditionsController)),
      _alive(std::make_shared<SuperpunchController*>(this)) {}

SuperpunchController::~SuperpunchController() {
  *_alive = nullptr;
  // The impact sequence's callback is not killed here; it finds the cleared cell and returns.
  KillPostZoomSlowdown();
}

std::int32_t SuperpunchController::CurrentHeroLevel() const {
  // Without a hero controller the row of level 1 is used.
  return _heroController ? _heroController->GetCurrentHeroLevel() : 1;
}

void SuperpunchController::Initialize() {
  _fightManager = FightManager::inst;
  _currentSuperkickData = _dataProvider->GetData(CurrentHeroLevel());
  _maxSuperpunchPerFight = _currentSuperkickData.PerFight;
}

void SuperpunchController::ResetForNewFight() {
  _fightManager = FightManager::inst;
  // The row is read again for each fight and kept until the next reset, so a level gained during a
  // fight changes neither its cost nor its limit.
  _currentSuperkickData = _dataProvider->GetData(CurrentHeroLevel());
  _superpunchMinigameActive = false;
  _superpunchInProgress = false;
  _superpunchCount = 0;
  _maxSuperpunchPerFight = _currentSuperkickData.PerFight;
  _resourcesSpent = false;
  _selectedFighterForSuperpunch = engine::Ref<Fighter>();
  _superpunchOwnerFighter = engine::Ref<Fighter>();
  // Only notes the current scale as the one to return to; the scale itself is not touched.
  _originalTimeScale = engine::Time::timeScale();
  KillPostZoomSlowdown();
}

bool SuperpunchController::IsUnlockConditionSatisfied() {
  const std::string& condition = _currentSuperkickData.ConditionId;
  if (condition.empty()) return true;
  // A row that names a condition stays locked when there is no conditions controller to ask.
  return _universalConditionsController && _universalConditionsController->IsConditionSatisfied(condition);
}

bool SuperpunchController::CanActivateSuperpunch() {
  if (!IsUnlockConditionSatisfied()) return false;
  // The count grows only when a blow lands, so a cancelled dial does not use up the limit. With a
  // limit of 3, counts 0 to 2 pass and 3 is refused.
  if (_superpunchCount >= _maxSuperpunchPerFight) return false;
  // The first flag covers the open dial, the second the armed blow and the impact sequence after
  // it, so two superpunches never overlap.
  if (_superpunchMinigameActive || _superpunchInProgress) return false;
  return Economy::Get(_currentSuperkickData.ResourceType).amount >= _currentSuperkickData.ResourceCost;
}

float SuperpunchController::PostZoomTimeScale(float timeSlowdownFactor) {
  // A factor of 0.1 gives 0.05; 0.04 gives 0.02, raised to 0.03; 3 gives 1.5, lowered to 1.
  return engine::Mathf::Clamp(timeSlowdownFactor * 0.5f, MinPostZoomTimeScale, MaxPostZoomTimeScale);
}

bool SuperpunchController::TryActivateSuperpunch() {
  if (!CanActivateSuperpunch()) return false;
  // Paid before the ally is chosen, so finding no ally has to give the cost back before returning
  // false.
  Spend();
  Fighter* fighter = ChooseFighter();
  if (!fighter) {
    Refund();
    return false;
  }
  _selectedFighterForSuperpunch = engine::Ref<Fighter>(fighter);
  // Noted before the slow-down on the next line; the other way round, the later restore would
  // bring back the slowed scale.
  _originalTimeScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(_currentSuperkickData.TimeSlowdownFactor);
  if (_superpunchView) _superpunchView->ZoomCameraToFighter(fighter);
  // Drops a call left from an earlier dial, which would otherwise see this dial's flag and slow
  // time too early.
  KillPostZoomSlowdown();
  const float delay = _superpunchView ? _superpunchView->ZoomDuration() : DefaultZoomDuration;
  const float slowed = PostZoomTimeScale(_currentSuperkickData.TimeSlowdownFactor);
  std::weak_ptr<SuperpunchController*> alive = _alive;
  // The scale is computed now and copied into the callback, so it belongs to the row that was paid
  // for. The callback acts only if a flag is set when it fires, and the dial's flag is set right
  // after this call.
  _postZoomSlowdownTween = engine::tween::DelayedCall(
      delay,
      [alive, slowed] {
        const auto self = alive.lock();
        // The lock fails once the cell is gone; the inner null covers a cell that outlives the
        // controller because another callback still holds it.
        if (!self || !*self) return;
        // Re-checked here: the dial may have been stopped or cancelled while the zoom ran.
        if ((*self)->_superpunchMinigameActive || (*self)->_superpunchInProgress) engine::Time::SetTimeScale(slowed);
      },
      true);
  _superpunchMinigameActive = true;
  return true;
}

Fighter* SuperpunchController::ChooseFighter() const {
  // Falls back to the global fight manager when the one noted at the last reset is gone. Null from
  // this method means no fight or no ally able to strike, and the caller refunds.
  FightManager* manager = _fightManager ? _fightManager.get() : FightManager::inst.get();
  if (!manager) return nullptr;
  std::vector<Fighter*> candidates;
  for (Fighter* ally : manager->allies)
    if (ally && !IsDyingFighter(ally)) candidates.push_back(ally);
  if (candidates.empty()) return nullptr;
  // The strict comparison keeps the earlier ally on a tie: values 50, 80, 80 pick the second.
  // Taking the front needs the empty check above.
  const auto pickHighest = [&candidates](auto value) {
    Fighter* best = candidates.front();
    for (Fighter* candidate : candidates)
      if (value(*candidate) > value(*best)) best = candidate;
    return best;
  };
  switch (_currentSuperkickData.TargetSelection) {
    case ESuperpunchTargetSelection::MaxDPS:
      return pickHighest([](const Fighter& f) { return f.DromakCard.eDPS(); });
    case ESuperpunchTargetSelection::MaxPower:
      return pickHighest([](const Fighter& f) { return f.DromakCard.power(); });
    default:
      // The size is passed as the upper bound, so the indexing depends on that bound being
      // exclusive: three candidates have indices 0 to 2.
      return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  }
}

std::string SuperpunchController::FightTypeName() const {
  const FightManager* manager = _fightManager ? _fightManager.get() : FightManager::inst.get();
  if (!manager) return "None";
  return engine::Enum::ToString(manager->fightData.mobData.type);
}

// Takes a signed amount, so payment and refund share one path: a cost of 5 goes through as -5 and
// comes back as 5. Energy goes through its own controller, every other resource through Economy,
// each with its own labels for the operation.
void SuperpunchController::ChangeResource(std::int32_t amount) {
  const SuperkickData& row = _currentSuperkickData;
  if (row.ResourceType == EItemType::Energy) {
    CurrencyOpArgs args;
    args.From = "Fight";
    args.Goal = "SuperKick";
    args.ObjectName = FightTypeName();
    if (_energyController) _energyController->AddEnergy(amount, &args);
    return;
  }
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Superpunch;
  args.MechanicDetail = EMechanicDetail::Activation;
  Economy::Add(CurrencyContainer::Currency(::Currency(row.ResourceType, amount)), args);
}

void SuperpunchController::Spend() {
  ChangeResource(-_currentSuperkickData.ResourceCost);
  // Stays set through the dial and the armed state, which is what lets a late cancel or the ally's
  // death still refund.
  _resourcesSpent = true;
}

void SuperpunchController::Refund() {
  if (!_resourcesSpent) return;
  // Cleared before the amount is given back, so a second call finds nothing owed and the cost
  // cannot be returned twice.
  _resourcesSpent = false;
  ChangeResource(_currentSuperkickData.ResourceCost);
}

// May be called with nothing pending; the pointer is cleared so that a killed call is not killed
// again.
void SuperpunchController::KillPostZoomSlowdown() {
  if (_postZoomSlowdownTween) _postZoomSlowdownTween->Kill();
  _postZoomSlowdownTween = nullptr;
}

// Ends the dial in one of two ways: a living ally is armed with the multiplier, or an ally found
// dying leads to a refund and a full reset. Without a selected ally the call changes nothing.
void SuperpunchController::ExecuteSuperpunch(float damageMultiplier) {
  if (!_selectedFighterForSuperpunch) return;
  Fighter& fighter = *_selectedFighterForSuperpunch;
  if (!IsDyingFighter(&fighter)) {
    _superpunchOwnerFighter = _selectedFighterForSuperpunch;
    // Set before the dial's flag is dropped, so at no point during the hand-over do both flags
    // read false and let another activation in.
    _superpunchInProgress = true;
    fighter.SetSuperpunch(damageMultiplier);
    _selectedFighterForSuperpunch = engine::Ref<Fighter>();
    _superpunchMinigameActive = false;
    // Must come before time is restored and cannot be left out: the armed flag is now set, so a
    // pending call would slow the blow itself.
    KillPostZoomSlowdown();
    engine::Time::SetTimeScale(_originalTimeScale);
    return;
  }
  Refund();
  _selectedFighterForSuperpunch = engine::Ref<Fighter>();
  _superpunchOwnerFighter = engine::Ref<Fighter>();
  _superpunchMinigameActive = false;
  _superpunchInProgress = false;
  KillPostZoomSlowdown();
  engine::Time::SetTimeScale(_originalTimeScale);
  if (_superpunchView) _superpunchView->RestoreCamera();
}

void SuperpunchController::RefreshHudButton() {
  if (FightUIView* view = FightUIView::inst.get()) view->UpdateSuperpunchButton();
}

void SuperpunchController::OnSuperpunchApplied() {
  if (_superpunchView) {
    KillPostZoomSlowdown();
    // The blow has landed, so the cost is final: a cancel or a death during the impact sequence
    // calls Refund and gets nothing back.
    _resourcesSpent = false;
    _superpunchOwnerFighter = engine::Ref<Fighter>();
    ++_superpunchCount;
    std::weak_ptr<SuperpunchController*> alive = _alive;
    // The in-progress flag stays set until the sequence reports its end, which holds off the next
    // activation; the button is refreshed only after that.
    _superpunchView->PlayImpactSequence([alive] {
      const auto self = alive.lock();
      if (!self || !*self) return;
      (*self)->_superpunchInProgress = false;
      RefreshHudButton();
    });
    return;
  }
  _superpunchOwnerFighter = engine::Ref<Fighter>();
  _superpunchInProgress = false;
  RefreshHudButton();
}

void SuperpunchController::HideViewAndRestoreCamera() {
  if (!_superpunchView) return;
  // Hide is skipped for a dial that is already closed, but the camera is restored either way,
  // since the zoom outlasts the dial.
  if (_superpunchView->IsActive()) _superpunchView->Hide(false);
  _superpunchView->RestoreCamera();
}

void SuperpunchController::CancelSuperpunch() {
  // With no flag and no ally there is nothing to undo, so repeated cancels leave time, camera and
  // button alone.
  if (!_superpunchMinigameActive && !_superpunchInProgress && !_selectedFighterForSuperpunch &&
      !_superpunchOwnerFighter)
    return;
  // Read first, so the decision below rests on the scale found on entry and not on one changed by
  // the steps between.
  const float noted = engine::Time::timeScale();
  Refund();
  _superpunchMinigameActive = false;
  _superpunchInProgress = false;
  _selectedFighterForSuperpunch = engine::Ref<Fighter>();
  _superpunchOwnerFighter = engine::Ref<Fighter>();
  KillPostZoomSlowdown();
  // Found at 0.05, the scale goes back to the noted one; found at 1, it stays, even if the fight
  // had been running at 2.
  if (noted < kFullTimeScale) engine::Time::SetTimeScale(_originalTimeScale);
  HideViewAndRestoreCamera();
  RefreshHudButton();
}

void SuperpunchController::OnSuperpunchOwnerDied(Fighter& fighter) {
  // The selected ally matters while the dial is open, the owner once the blow is armed; the death
  // of another fighter changes nothing.
  if (&fighter != _selectedFighterForSuperpunch.get() && &fighter != _superpunchOwnerFighter.get()) return;
  Refund();
  _superpunchMinigameActive = false;
  _superpunchInProgress = false;
  _selectedFighterForSuperpunch = engine::Ref<Fighter>();
  _superpunchOwnerFighter = engine::Ref<Fighter>();
  KillPostZoomSlowdown();
  // Unlike a cancel, this restores the noted scale whatever the current one is.
  engine::Time::SetTimeScale(_originalTimeScale);
  HideViewAndRestoreCamera();
  RefreshHudButton();
}

void SuperpunchController::SetView(SuperpunchView* view) { _superpunchView = engine::Ref<SuperpunchView>(view); }
