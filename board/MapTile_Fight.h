#pragma once

#include <memory>

#include "board/MapTile.h"
#include "fight/MobData.h"

// The fight tile ("F" ids): the first stop of a visit makes a fresh enemy gang attack the player; the
// record's `HasFought`, set by the fight entry, keeps a second stop of the visit (and a restart) from
// fighting again, and leaving the tile clears it.
class MapTile_Fight : public MapTile {
 public:
  ETileType type() const override { return ETileType::Fight; }

  // The gang of the last stop; not saved.
  ::MobData mobData;

  bool HasFought() const;
  void SetHasFought(bool value);

  void OnStopBy(bool afterFight) override;
  void OnLeave() override;

 protected:
  std::shared_ptr<TileData> CreateTileDataInner() const override { return std::make_shared<FightTileData>(); }
};
