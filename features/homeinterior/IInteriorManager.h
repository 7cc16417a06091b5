#pragma once

#include "features/homeinterior/EInteriorType.h"

// A scene's interior, as the game root lists it and finds it by its kind.
class IInteriorManager {
 public:
  virtual ~IInteriorManager() = default;
  virtual EInteriorType type() const = 0;
};
