/*
 * Drives a special roll from the tap through the dice animation to the derived state's Resolve,
 * then restores the hero and, when the visit is over, the move context. HandleRoll starts the
 * throw, RunResolution awaits the outcome, and SwitchToMove reaches the state machine through a
 * lazy dependency, because the machine is itself built from the states.
 */
#include "board/SpecialRollState.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "core/MEvent.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "core/playevents/PlayEvent.h"

namespace {

HeroBehaviour* RollingHero() {
  return Game::inst && Game::inst->hero ? Game::inst->hero.get() : nullptr;
}

}  // namespace

SpecialRollState::SpecialRollState(std::shared_ptr<IDiceRollAnimator> diceRollAnimator,
                                   engine::di::Lazy<IDiceRollStateMachine> stateMachine, std::string name)
    : _diceRollAnimator(std::move(diceRollAnimator)),
      _stateMachineLazy(std::move(stateMachine)),
      _name(std::move(name)) {}

void SpecialRollState::HandleRoll() {
  HeroBehaviour* hero = RollingHero();
  if (!hero || hero->state == EHeroState::ThrowingDice) return;
  hero->PushState(EHeroState::ThrowingDice);
  // A weak reference keeps a pending animation from extending the state's life; if the state is
  // gone by landing, the callback does nothing.
  _diceRollAnimator->Play(true, [self = weak_from_this()](std::int32_t a, std::int32_t b) {
    auto state = self.lock();
    if (!state) return;
    engine::Task<> resolution = RunResolution(std::move(state), a, b);
    resolution.Forget();
  });
}

// Static with an owning `self`, so the coroutine keeps the state alive across its suspensions
// without relying on `this`.
engine::Task<> SpecialRollState::RunResolution(std::shared_ptr<SpecialRollState> self, std::int32_t a,
                                               std::int32_t b) {
  bool ended = false;
  try {
    engine::Task<> resolve = self->Resolve(a, b, ended);
    co_await resolve;
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{}] The roll ({}, {}) could not be resolved: {}", self->_name, a, b,
                                   engine::ExceptionFullText(e)));
    // A failed resolution counts as ended, or the dice would stay in the special context.
    ended = true;
  }
  if (ended) self->SwitchToMove();
  // Runs whether or not the visit ended, since the throw itself is over; otherwise HandleRoll
  // would go on refusing taps.
  if (HeroBehaviour* hero = RollingHero()) hero->EndThrow();
}

void SpecialRollState::PublishRolled(std::int32_t a, std::int32_t b) const {
  PlayEvent_DiceRolled rolled;
  rolled.diceA = a;
  rolled.diceB = b;
  rolled.context = Context();
  MEvent::Trigger(rolled);
}

void SpecialRollState::SwitchToMove() {
  auto machine = _stateMachine.lock();
  // The lazy dependency is resolved once. If the machine has gone since, the lock fails and no
  // switch is made.
  if (!machine && !_stateMachineResolved) {
    _stateMachineResolved = true;
    machine = _stateMachineLazy.Value();
    _stateMachine = machine;
    // The machine owns this state: holding it strongly here would keep both alive for ever.
    _stateMachineLazy = {};
  }
  if (machine) machine->SwitchTo(EDiceRollContext::Move, nullptr);
}
