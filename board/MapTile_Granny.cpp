/*
 * Runs a visit to the granny tile around one flag in the tile's record: a stop hands the dice to
 * the granny roll with this tile as its view, and the flag, once set, makes further stops do
 * nothing until OnLeave clears it.
 */
#include "board/MapTile_Granny.h"

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IDiceRollStateMachine.h"
#include "board/granny/IGrannyWindowController.h"
#include "characters/model/DromakBehaviour.h"
#include "core/ServiceLocator.h"
#include "engine/task/Task.h"

void MapTile_Granny::OnStopBy(bool) {
  if (HasRolled()) return;
  if (diceRollStateMachine) diceRollStateMachine->SwitchTo(EDiceRollContext::Granny, this);
  MapTile::OnStopBy(false);
}

void MapTile_Granny::OnLeave() {
  SetHasRolled(false);
  IsPlayerOnTileNow = false;
  ShowTileUI(false);
}

bool MapTile_Granny::HasRolled() const {
  return TileDataOf<GrannyTileData>()->HasRolled;
}

void MapTile_Granny::SetHasRolled(bool value) {
  auto record = TileDataOf<GrannyTileData>();
  record->HasRolled = value;
  StoreTileData(std::move(record));
}

// The window's show is not awaited: the roll goes on under it.
void MapTile_Granny::PlayStartVisuals() {
  if (HeroBehaviour* hero = Game::inst ? Game::inst->hero.get() : nullptr)
    if (DromakBehaviour* model = hero->Model()) model->PlaySeedStart();
  auto* locator = ServiceLocator::Instance();
  // By now the seed animation has been asked for, so without a locator only the window is skipped.
  if (!locator) return;
  if (auto windows = locator->Get<IGrannyWindowController>()) {
    engine::Task<> show = windows->ShowAsync();
    show.Forget();
  }
}
