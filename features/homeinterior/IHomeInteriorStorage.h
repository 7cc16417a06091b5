#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "features/homeinterior/HomeInteriorModel.h"

// The home save: rooms by their position in the save, furniture by its position in its room.
class IHomeInteriorStorage {
 public:
  virtual ~IHomeInteriorStorage() = default;
  // Raised when the model is replaced (load, cloud restore) or on notification; the writes below do not.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual void SetRooms(std::vector<HomeInteriorRoomModel> rooms) = 0;
  virtual std::int32_t CurrentRoomIndex() const = 0;
  virtual void SetCurrentRoomIndex(std::int32_t index) = 0;
  // False for a room the save lacks.
  virtual bool IsRoomUnlocked(std::int32_t roomIndex) const = 0;
  virtual void SetRoomUnlocked(std::int32_t roomIndex, bool unlocked) = 0;
  // -1 for a room the save lacks.
  virtual std::int32_t GetRoomId(std::int32_t roomIndex) const = 0;
  // -1 for a room or furniture entry the save lacks.
  virtual std::int32_t GetFurnitureLevel(std::int32_t roomIndex, std::int32_t furnitureIndex) const = 0;
  // Refused with a warning for a room or furniture entry the save lacks.
  virtual void SetFurnitureLevel(std::int32_t roomIndex, std::int32_t furnitureIndex, std::int32_t level) = 0;
  // True when the save holds at least one room.
  virtual bool IsRoomsInitialized() const = 0;
  // The highest furniture level over all saved rooms; 0 without rooms.
  virtual std::int32_t GetMaxFurnitureLevel() const = 0;
  // The number of saved rooms and of a saved room's furniture entries (0 for a room the save lacks).
  virtual std::int32_t RoomCount() const = 0;
  virtual std::int32_t FurnitureCount(std::int32_t roomIndex) const = 0;
  // Appends furniture entries at `level` to a saved room until it holds `count`; rooms are appended
  // locked as needed first. Used to grow a save built for fewer rooms or items.
  virtual void EnsureFurniture(std::int32_t roomIndex, std::int32_t count, std::int32_t level) = 0;
};
