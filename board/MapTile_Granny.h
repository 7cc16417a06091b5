#pragma once

#include <memory>

#include "board/IGrannyRollView.h"
#include "board/MapTile.h"

class IDiceRollStateMachine;

// The granny tile: stopping on it hands the next roll to the granny, whose dice sum pays seeds. The
// visit's roll flag lives in the tile's record.
class MapTile_Granny : public MapTile, public IGrannyRollView {
 public:
  // Handed over by the board when it places the tile.
  IDiceRollStateMachine* diceRollStateMachine = nullptr;

  ETileType type() const override { return ETileType::Granny; }
  // A visit that has rolled does nothing; else the dice switch to the granny with this tile as the view,
  // then the plain stop runs.
  void OnStopBy(bool afterFight) override;
  void OnLeave() override;

  bool HasRolled() const override;
  void SetHasRolled(bool value) override;
  void PlayStartVisuals() override;

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override {
    return std::make_shared<GrannyTileData>();
  }
};
