#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// One furniture object's save entry: 0 while not bought, 1 bought, higher upgraded.
struct FurnitureModel {
  std::int32_t Level = 0;

  DROMAK_RECORD(FurnitureModel, Level)
  friend bool operator==(const FurnitureModel&, const FurnitureModel&) = default;
};

// One room of the home, its furniture in the room's furniture order.
struct HomeInteriorRoomModel {
  bool IsUnlocked = false;
  // The room's position in the room list when the entry was made.
  std::int32_t RoomID = 0;
  std::vector<FurnitureModel> FurnitureObjects;

  DROMAK_RECORD(HomeInteriorRoomModel, IsUnlocked, RoomID, FurnitureObjects)
  friend bool operator==(const HomeInteriorRoomModel&, const HomeInteriorRoomModel&) = default;
};

// The home save: one entry per scene room in the scene's room order, and the room the interior shows. A
// new save has no rooms; the interior makes them the first time it starts.
struct HomeInteriorModel {
  std::string Version = "1.36.0";
  std::vector<HomeInteriorRoomModel> Rooms;
  std::int32_t CurrentRoom = 0;

  DROMAK_RECORD(HomeInteriorModel, Version, Rooms, CurrentRoom)
};

DROMAK_TYPE(HomeInteriorModel, "HomeInterior.HomeInteriorModel")
