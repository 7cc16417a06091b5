#pragma once

#include "engine/task/TaskFwd.h"

struct FurnitureWindowData;

// The home interior screen.
class IHomeController {
 public:
  virtual ~IHomeController() = default;
  virtual engine::Task<> ShowAsync() = 0;
  virtual void Hide() = 0;
  // Opens the furniture window for one piece.
  virtual void OpenFurniture(const FurnitureWindowData& data) = 0;
};
