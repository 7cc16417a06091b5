/*
 * Reads and writes the home model by room and furniture position. Getters go through Read, which
 * never creates a model, and writes go through Edit, which makes one if needed. Each write that is
 * carried out ends in InvokeOnChange, while a refused one changes nothing and does not reach that
 * call. RoomAt holds the range check that the room lookups share.
 */
#include "features/homeinterior/HomeInteriorStorage.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace {

void WarnHomeWriteRefused(const std::string& what) {
  engine::Log::Warning("[HomeInteriorStorage] " + what + " is not in the save; the write is refused.");
}

}  // namespace

const HomeInteriorModel& HomeInteriorStorage::Read() const {
  // One shared default model, static so that the returned reference stays valid after the call.
  static const HomeInteriorModel kNew;
  return Model ? *Model : kNew;
}

HomeInteriorModel& HomeInteriorStorage::Edit() {
  if (!Model) Model = std::make_shared<HomeInteriorModel>();
  return *Model;
}

// The pointer goes into the model's room list, so it must not be kept across a call that replaces
// or grows the rooms.
const HomeInteriorRoomModel* HomeInteriorStorage::RoomAt(std::int32_t roomIndex) const {
  const auto& rooms = Read().Rooms;
  if (roomIndex < 0 || roomIndex >= static_cast<std::int32_t>(rooms.size())) return nullptr;
  return &rooms[static_cast<std::size_t>(roomIndex)];
}

void HomeInteriorStorage::SetRooms(std::vector<HomeInteriorRoomModel> rooms) {
  Edit().Rooms = std::move(rooms);
  InvokeOnChange(*this);
}

// Takes the index unchecked, also one outside the rooms. InteriorManager::SwitchRoom writes such
// an index for a moment, and its room() checks the range when reading.
void HomeInteriorStorage::SetCurrentRoomIndex(std::int32_t index) {
  Edit().CurrentRoom = index;
  InvokeOnChange(*this);
}

bool HomeInteriorStorage::IsRoomUnlocked(std::int32_t roomIndex) const {
  const HomeInteriorRoomModel* room = RoomAt(roomIndex);
  return room && room->IsUnlocked;
}

void HomeInteriorStorage::SetRoomUnlocked(std::int32_t roomIndex, bool unlocked) {
  // The check comes before Edit, so a refused write does not create a model either.
  if (!RoomAt(roomIndex)) return WarnHomeWriteRefused("Room " + std::to_string(roomIndex));
  Edit().Rooms[static_cast<std::size_t>(roomIndex)].IsUnlocked = unlocked;
  InvokeOnChange(*this);
}

std::int32_t HomeInteriorStorage::GetRoomId(std::int32_t roomIndex) const {
  const HomeInteriorRoomModel* room = RoomAt(roomIndex);
  return room ? room->RoomID : -1;
}

std::int32_t HomeInteriorStorage::GetFurnitureLevel(std::int32_t roomIndex, std::int32_t furnitureIndex) const {
  const HomeInteriorRoomModel* room = RoomAt(roomIndex);
  if (!room || furnitureIndex < 0 || furnitureIndex >= static_cast<std::int32_t>(room->FurnitureObjects.size()))
    return -1;
  return room->FurnitureObjects[static_cast<std::size_t>(furnitureIndex)].Level;
}

void HomeInteriorStorage::SetFurnitureLevel(std::int32_t roomIndex, std::int32_t furnitureIndex, std::int32_t level) {
  // FurnitureCount is 0 for a room the save lacks, so this one test refuses a bad room as well as
  // a bad furniture index.
  if (furnitureIndex < 0 || furnitureIndex >= FurnitureCount(roomIndex))
    return WarnHomeWriteRefused("Furniture " + std::to_string(furnitureIndex) + " of room " + std::to_string(roomIndex));
  Edit().Rooms[static_cast<std::size_t>(roomIndex)].FurnitureObjects[static_cast<std::size_t>(furnitureIndex)].Level =
      level;
  InvokeOnChange(*this);
}

std::int32_t HomeInteriorStorage::GetMaxFurnitureLevel() const {
  std::int32_t level = 0;
  for (const HomeInteriorRoomModel& room : Read().Rooms)
    for (const FurnitureModel& furniture : room.FurnitureObjects) level = std::max(level, furniture.Level);
  return level;
}

std::int32_t HomeInteriorStorage::FurnitureCount(std::int32_t roomIndex) const {
  const HomeInteriorRoomModel* room = RoomAt(roomIndex);
  return room ? static_cast<std::int32_t>(room->FurnitureObjects.size()) : 0;
}

// Only grows: existing entries keep their levels and surplus ones stay. With one saved room, a
// call for room 3 with count 2 appends rooms 1, 2 and 3, but only room 3 gets the two entries.
void HomeInteriorStorage::EnsureFurniture(std::int32_t roomIndex, std::int32_t count, std::int32_t level) {
  if (roomIndex < 0) return WarnHomeWriteRefused("Room " + std::to_string(roomIndex));
  // A missing room passes this test even for a count of 0, which lets a caller add a room without
  // furniture. When nothing has to grow, no change is reported.
  if (RoomAt(roomIndex) && FurnitureCount(roomIndex) >= count) return;
  auto& rooms = Edit().Rooms;
  while (static_cast<std::int32_t>(rooms.size()) <= roomIndex) {
    HomeInteriorRoomModel room;
    room.RoomID = static_cast<std::int32_t>(rooms.size());
    rooms.push_back(std::move(room));
  }
  auto& furniture = rooms[static_cast<std::size_t>(roomIndex)].FurnitureObjects;
  while (static_cast<std::int32_t>(furniture.size()) < count) furniture.push_back(FurnitureModel{level});
  InvokeOnChange(*this);
}
