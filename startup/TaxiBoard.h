#pragma once

#include "engine/di/Deps.h"
#include "features/taxi/ITaxiBoard.h"

// The taxi's view of the game root's board: its hero token, its tiles and its camera.
class TaxiBoard final : public ITaxiBoard {
 public:
  using Interfaces = engine::di::Implements<ITaxiBoard>;

  std::string HeroTileId() const override;
  bool IsHeroIdle() const override;
  bool FocusCameraAtTile(const std::string& tileId) override;
  bool MoveHeroTo(const std::string& tileId) override;
  void OpenNotEnoughEnergy(std::int32_t price) override;
};
