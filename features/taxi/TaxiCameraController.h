#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/di/Deps.h"
#include "features/taxi/ITaxiBoard.h"

// Points the board camera at a ride's tile.
class TaxiCameraController {
 public:
  using Inject = engine::di::Deps<ITaxiBoard>;

  explicit TaxiCameraController(std::shared_ptr<ITaxiBoard> board) : _board(std::move(board)) {}

  // With a tile and a board camera, glides the camera to the tile (no size change, no handler).
  bool FocusCameraAtMapTile(const std::string& tileId) { return _board && _board->FocusCameraAtTile(tileId); }

 private:
  std::shared_ptr<ITaxiBoard> _board;
};
