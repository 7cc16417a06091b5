#pragma once

#include <cstdint>

// The home interior save, as the goal trackers read it.
class IHomeInteriorStorage {
 public:
  virtual ~IHomeInteriorStorage() = default;
  // True when the save holds at least one room.
  virtual bool IsRoomsInitialized() const = 0;
  // The highest furniture level over all saved rooms; 0 without rooms.
  virtual std::int32_t GetMaxFurnitureLevel() const = 0;
};
