// The dice as the game root sets them up: the board's roll state machine, the scene's dice for the roll
// animator, and a jail visit carried over a restart.

#include "board/DiceSimulator.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IDiceRollAnimator.h"
#include "board/IDiceRollStateMachine.h"
#include "board/IJailController.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Jail.h"
#include "core/ServiceLocator.h"
#include "features/minigames/IMinigameHubController.h"

void Game::InitBoardDice() {
  const auto machine = LocatedService<IDiceRollStateMachine>();
  // The container keeps the hub alive as long as the board.
  map->Init(LocatedService<IMinigameHubController>().get(), machine.get());
  if (const auto animator = LocatedService<IDiceRollAnimator>()) animator->SetSimulator(diceSimulator.get());
}

void Game::ReenterJailVisit() {
  const auto jail = LocatedService<IJailController>();
  if (!jail || !hero || !jail->IsPlayerInJailWithoutEscape()) return;
  auto* tile = dynamic_cast<MapTile_Jail*>(hero->CurrentTile());
  if (!tile) return;
  if (const auto machine = LocatedService<IDiceRollStateMachine>()) machine->SwitchTo(EDiceRollContext::Jail, tile);
}
