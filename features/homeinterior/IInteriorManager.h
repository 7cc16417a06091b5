#pragma once

#include <cstdint>
#include <optional>

#include "features/homeinterior/EInteriorType.h"

// A scene's interior, as the game root lists it and finds it by its kind.
class IInteriorManager {
 public:
  virtual ~IInteriorManager() = default;
  virtual EInteriorType type() const = 0;
  // Builds the save entries the scene needs and sets up the rooms; after load and after a cloud profile.
  virtual void Init() = 0;
  // Shows or hides the interior.
  virtual void DrawInterior(bool show) = 0;
  // The level of the scene's furniture of the id through `level`; false without such furniture.
  virtual bool TryGetFurniture(std::int32_t id, std::int32_t& level) const = 0;
  // The level of the furniture with the highest level over all rooms; none when no room has furniture.
  virtual std::optional<std::int32_t> GetHighestLevelFurniture() const = 0;
};
