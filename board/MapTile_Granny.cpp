#include "board/MapTile_Granny.h"

#include "board/IDiceRollStateMachine.h"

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

// Least form until the hero's character and the granny window land: neither the seed animation nor the
// window is shown; the roll button throws the granny's dice.
void MapTile_Granny::PlayStartVisuals() {}
