#pragma once

// Redraws what shows goods prices on the board: its store tiles and an open warehouse window. Features
// beside the board that change those prices (a furniture bonus on goods prices) call it.
class IWarehouseRefresh {
 public:
  virtual ~IWarehouseRefresh() = default;
  // Nothing without a board.
  virtual void UpdateWarehouseData() = 0;
};
