/*
 * Draws two dice values, moves the dice to the tile behind the hero, starts the throw and hands
 * the same two values to the caller when it ends.
 */
#include "board/DiceRollAnimator.h"

#include <utility>

#include "board/DiceSimulator.h"
#include "board/IDiceController.h"
#include "board/IHeroToken.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "engine/Log.h"
#include "engine/scene/Transform.h"
#include "platform/MSound.h"

DiceRollAnimator::DiceRollAnimator(std::shared_ptr<IDiceController> diceController)
    : _diceController(std::move(diceController)) {}

void DiceRollAnimator::SetSimulator(DiceSimulator* simulator) {
  _simulator = simulator;
}

void DiceRollAnimator::Play(bool sidesAreRandom, std::function<void(std::int32_t, std::int32_t)> onComplete) {
  MoveBehindHero();
  // The values are fixed before the throw is shown, so the faces and the reported pair cannot
  // differ.
  const auto [a, b] = _diceController->Roll(sidesAreRandom);
  DiceSimulationArgs args;
  args.SetTargetSides = true;
  args.TargetSides = {a, b};
  if (onComplete) args.Callback = [onComplete, a = a, b = b] { onComplete(a, b); };
  if (_simulator) {
    _simulator->PlayDiceAnimation(std::move(args));
  } else {
    engine::Log::Error("[DiceRollAnimator] No dice simulator in the scene: the roll lands unseen.");
    if (args.Callback) args.Callback();
  }
  MSound::Play(ThrowSound);
}

void DiceRollAnimator::MoveBehindHero() {
  auto* board = MapBehaviour::inst();
  if (!_simulator || !board || !board->hero) return;
  MapTile* behind = board->GetPrevTile(board->hero->CurrentTile());
  // Without a previous tile the dice stay where the last throw left them.
  if (!behind) return;
  // Tile positions are flat: their y becomes the world's z, at height 0.
  _simulator->transform().SetPosition({behind->position.x, 0, behind->position.y});
}
