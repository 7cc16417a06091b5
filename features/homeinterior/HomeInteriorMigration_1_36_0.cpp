/*
 * Turns the home part of a legacy save into the JSON of the home model. Migrate finds the embedded
 * text, parses it, and collects one room per matching property through LegacyRoom. It changes the
 * given model only after the text has parsed to an object, so the early returns hand it back as it
 * came.
 */
#include "features/homeinterior/HomeInteriorMigration_1_36_0.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/numeric/NumberParse.h"
#include "features/homeinterior/HomeInteriorModel.h"
#include "platform/LegacySaveValues.h"

namespace {

constexpr const char* kHomeMigrationOwner = "HomeInteriorMigration_1_36_0";

std::int32_t LegacyHomeInteger(const engine::Json& object, const char* key) {
  const auto value = LegacySaveValues::Read(object, key, LegacySaveValues::Kind::Integer, kHomeMigrationOwner);
  return value ? value->get<std::int32_t>() : 0;
}

// An absent value counts as false, so a room without its flag is imported locked.
bool LegacyHomeFlag(const engine::Json& object, const std::string& key) {
  const auto value = LegacySaveValues::Read(object, key, LegacySaveValues::Kind::Boolean, kHomeMigrationOwner);
  return value && value->get<bool>();
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Each pass erases five characters, so the loop ends once no prefix is left: "room_3" becomes "3",
// while "room_3_x" becomes "3_x" and then fails the number parse in Migrate.
std::string WithoutRoomPrefix(std::string name) {
  for (std::size_t at = name.find("room_"); at != std::string::npos; at = name.find("room_")) name.erase(at, 5);
  return name;
}

engine::Json LegacyRoom(const engine::Json& element, std::int32_t roomId, const engine::Json& furniture) {
  engine::Json room = engine::Json::object();
  room["RoomID"] = roomId;
  room["IsUnlocked"] = LegacyHomeFlag(element, "room_" + std::to_string(roomId) + "_isUnlocked");
  engine::Json levels = engine::Json::array();
  // A value that is no list still makes a room, only without furniture; BuildOrGrowSave later adds
  // the entries the scene needs.
  if (furniture.is_array())
    for (const engine::Json& item : furniture) levels.push_back(engine::Json{{"Level", LegacyHomeInteger(item, "level")}});
  room["FurnitureObjects"] = std::move(levels);
  return room;
}

}  // namespace

ModelType HomeInteriorMigration_1_36_0::DataType() const { return ModelType::Of<HomeInteriorModel>(); }

engine::Json HomeInteriorMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  const engine::Json* text = legacy.is_object() ? engine::json::Find(legacy, "homeInteriorData") : nullptr;
  // An absent, non-text or empty entry means there is nothing to import, so it returns without the
  // warning that a damaged text gets.
  if (!text || !text->is_string() || text->get_ref<const std::string&>().empty()) return current;
  std::string error;
  const std::optional<engine::Json> old = engine::json::TryParse(text->get_ref<const std::string&>(), &error);
  // A text such as "[1]" parses but is no object, and takes the same path as one that does not
  // parse.
  if (!old || !old->is_object()) {
    engine::Log::Warning(std::string("[") + kHomeMigrationOwner +
                         "] The legacy \"homeInteriorData\" is no JSON object; the home keeps its default. " + error);
    return current;
  }
  current["CurrentRoom"] = LegacyHomeInteger(*old, "home_currentRoom");
  engine::Json rooms = engine::Json::array();
  if (const engine::Json* list = engine::json::Find(*old, "home_furniture"); list && list->is_array()) {
    for (const engine::Json& element : *list) {
      if (!element.is_object()) continue;
      for (const auto& [name, value] : element.items()) {
        // The unlock flags share the "room_" prefix with the rooms. Without the second test
        // "room_3_isUnlocked" would be taken for a room name; LegacyRoom reads it as the flag of
        // room 3 instead.
        if (name.rfind("room_", 0) != 0 || EndsWith(name, "_isUnlocked")) continue;
        std::int32_t roomId = 0;
        if (!engine::TryParseInt32(WithoutRoomPrefix(name), engine::CultureInfo::Invariant(), roomId)) continue;
        rooms.push_back(LegacyRoom(element, roomId, value));
      }
    }
  }
  // Replaces the whole list, even with an empty one when no room was found; the interior then
  // builds its rooms as for a new save.
  current["Rooms"] = std::move(rooms);
  return current;
}
