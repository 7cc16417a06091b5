/*
 * Runs the ordinary move roll from the tap to the hero's walk. HandleRoll checks the mode, the
 * hero and the energy, takes the payment and starts the dice animation; OnLanded receives the two
 * dice, publishes the roll events and sends the hero off. The hero's ThrowingDice state is the
 * lock between the two halves.
 */
#include "board/MoveRollState.h"

#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyContainer.h"
#include "platform/MSound.h"
#include "ui/MButton.h"
#include "worldmap/camera/IGameCamera.h"

namespace {

HeroBehaviour* Hero() {
  return Game::inst && Game::inst->hero ? Game::inst->hero.get() : nullptr;
}

}  // namespace

MoveRollState::MoveRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                             std::shared_ptr<IPlayerStatsStorage> playerStatsStorage,
                             std::shared_ptr<IEnergyController> energyController)
    : _diceRollAnimator(std::move(diceRollAnimator)),
      _playerStatsStorage(std::move(playerStatsStorage)),
      _energyController(std::move(energyController)) {}

// The HUD's tester move buttons take taps again, where they are shown.
void MoveRollState::Enter() {
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetMoveButtonsInteractable(true);
}

void MoveRollState::HandleRoll() {
  HeroBehaviour* hero = Hero();
  // Any hero state but None refuses the roll, so a second tap during a throw costs nothing.
  if (Game::gameMode != GameMode::Vovurido || !hero || hero->state != EHeroState::None) return;
  if (_energyController->Energy() <= 0) {
    CurrencyContainer price;
    price.Set(Currency(EItemType::Energy, 1));
    if (const auto hud = LocatedService<IBoardHud>()) hud->NotEnoughOfferWindow(price, OfferGoal, nullptr);
    return;
  }
  if (IGameCamera* camera = IGameCamera::Inst()) camera->ShouldFollowHero();
  if (const auto hud = LocatedService<IBoardHud>()) hud->ShowTilePanel(false);
  MSound::Play(ThrowSound);
  // Set before the animation starts, so that further taps are already refused while the dice fly.
  hero->state = EHeroState::ThrowingDice;
  _energyController->AddEnergy(-1, nullptr);
  CountRoll(EPlayerStatInt::DicesSpendLastSession);
  CountRoll(EPlayerStatInt::TotalDiceRolls);
  // The callback holds a plain `this`: the state must stay alive until the dice land.
  _diceRollAnimator->Play(true, [this](std::int32_t a, std::int32_t b) { OnLanded(a, b); });
}

void MoveRollState::OnLanded(std::int32_t a, std::int32_t b) {
  PlayEvent_RollDice rolled;
  rolled.dieA = a;
  rolled.dieB = b;
  // Subscribers run at once: the double bonus rewards or punishes the roll before the hero walks.
  MEvent::Trigger(rolled);
  // Looked up after the trigger, since the hero may have changed during the throw or in a
  // subscriber.
  HeroBehaviour* hero = Hero();
  if (a == b) {
    // Set before the walk because TileIncome reads it to double the fees. It is raised here but
    // not cleared.
    if (hero) hero->hasRolledDouble = true;
    PlayEvent_ThrowDouble doubled;
    doubled.value = 1;
    MEvent::Trigger(doubled);
  }
  // Sent for doubles too: a 3 and 3 raises all three events, then the hero walks 6.
  PlayEvent_DiceRolled any;
  any.diceA = a;
  any.diceB = b;
  any.context = EDiceRollContext::Move;
  MEvent::Trigger(any);
  if (hero) hero->Move(a + b);
}

void MoveRollState::CountRoll(EPlayerStatInt stat) {
  _playerStatsStorage->SetStat(stat, _playerStatsStorage->GetStat(stat) + 1);
}
