/*
 * Rebuilds the old save's tiles as typed records and puts them into the archive model's JSON.
 * Migrate walks the districts and ImportTile turns each tile into one record, which is then filed
 * under its tile number. Damage is handled at two levels: a tile without an id costs only itself,
 * while a mapsData that is no array, or a district with tiles but no integer map_id, throws and
 * ends the import.
 */
#include "worldmap/districts/DistrictsTileDataMigrations.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "fight/MobData.h"
#include "platform/LegacySaveValues.h"
#include "playerdata/SaveJsonSettings.h"
#include "core/playevents/EStatType.h"
#include "worldmap/districts/DistrictsArchiveTileDataModel.h"
#include "worldmap/districts/TileData.h"

namespace {

namespace ser = engine::serialization;

// Names this import in the warnings and in the calls that read single values.
constexpr const char* kTileDataOwner = "DistrictsTileDataMigration_1_36_0";

// Legacy keys copied unchanged under the new names, whatever the record's kind: a key the kind lacks is
// ignored when the record is read.
constexpr std::pair<const char*, const char*> kKindFields[] = {
    {"level", "Level"},
    {"hasStoppedBy", "HasStoppedBy"},
    {"tileState", "TileState"},
    {"minigameType", "MinigameType"},
    {"hasFought", "HasFought"},
    {"hasRolled", "HasRolled"},
    {"upgradeLevel", "UpgradeLevel"},
    {"hasEscaped", "HasEscaped"},
    {"diceRolls", "DiceRolls"},
    {"goodsCount", "GoodsCount"},
};

// A value that is the JSON itself or a text holding it.
engine::Json ParseEmbedded(const engine::Json& value) {
  // A text is parsed once; anything else passes through as it is, so callers need not know which
  // form the save used.
  return value.is_string() ? engine::json::Parse(value.get<std::string>()) : value;
}

std::string TypeTagOfKind(const TileData& record) {
  // Asks for the runtime type, so a record held as TileData still yields the tag of its actual
  // kind.
  return ser::TypeRegistry::Global().RuntimeTypeOf(record)->TypeTagText();
}

// The record of one legacy tile; nothing for a tile without an id.
std::optional<engine::Json> ImportTile(const engine::Json& tile, std::int32_t districtIndex) {
  const engine::Json* id = engine::json::Find(tile, "tileID");
  // The id decides the record's kind, so without a non-empty text here there is nothing to build.
  if (!id || !id->is_string() || id->get_ref<const std::string&>().empty()) {
    engine::Log::Warning(std::string("[") + kTileDataOwner + "] A tile of district " + std::to_string(districtIndex) +
                         " has no id and is skipped: " + engine::json::Write(tile));
    return std::nullopt;
  }
  const std::string& tileID = id->get_ref<const std::string&>();
  engine::Json record = engine::Json::object();
  // The record created here serves only to learn its type, which is why its number is a plain 0;
  // the real number follows below. The reader needs "$type" to pick the right kind.
  record["$type"] = TypeTagOfKind(*TileDatas::Create(0, tileID));
  const auto number = LegacySaveValues::Read(tile, "tileNumber", LegacySaveValues::Kind::Integer, kTileDataOwner);
  // Migrate reads this field back as an integer to form the key, so it must be present even when
  // the old tile has no number.
  record["TileNumber"] = number ? *number : engine::Json(-1);
  record["TileID"] = tileID;
  if (const engine::Json* state = engine::json::Find(tile, "tileState")) record["TileState"] = *state;
  const auto locked =
      LegacySaveValues::Read(tile, "lockedForThisVisit", LegacySaveValues::Kind::Boolean, kTileDataOwner);
  record["LockedForThisVisit"] = locked ? *locked : engine::Json(false);
  std::map<EStatType, std::int32_t> upgrades;
  if (const engine::Json* stats = engine::json::Find(tile, "upgradableStatValues"))
    upgrades = ser::FromJson<std::map<EStatType, std::int32_t>>(*stats, SaveJsonSettings());
  // Written even when the old tile has no upgrades; the map is then empty.
  record["UpgradableStatValues"] = ser::ToJson(upgrades, SaveJsonSettings());
  for (const auto& [legacyKey, modelKey] : kKindFields) {
    // Only keys that are present are copied, so an absent one adds no field to the record.
    if (const engine::Json* value = engine::json::Find(tile, legacyKey)) record[modelKey] = *value;
  }
  // An absent or null gang leaves the record without a "MobData" field.
  if (const engine::Json* mob = engine::json::Find(tile, "mobData"); mob && !mob->is_null()) {
    // Read with the plain settings and written back with the save's own, so the gang is converted
    // between the two forms rather than copied.
    const auto gang = ser::FromJson<MobData>(ParseEmbedded(*mob), ser::JsonSettings::Plain());
    record["MobData"] = ser::ToJson(gang, SaveJsonSettings());
  }
  return record;
}

}  // namespace

ModelType DistrictsTileDataMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsArchiveTileDataModel>();
}

engine::Json DistrictsTileDataMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  // A legacy save that is no JSON object counts as one without mapsData, and the model is returned
  // unchanged.
  const engine::Json* mapsData = legacy.is_object() ? engine::json::Find(legacy, "mapsData") : nullptr;
  if (!mapsData || mapsData->is_null()) return current;
  const engine::Json districts = ParseEmbedded(*mapsData);
  if (!districts.is_array())
    throw engine::FormatError("The legacy mapsData is no array: " + engine::json::Write(districts));

  engine::Json archive = engine::Json::object();
  for (const engine::Json& district : districts) {
    if (engine::json::IsNullOrEmpty(district)) continue;
    const engine::Json* tiles = engine::json::Find(district, "tiles");
    // Tested before map_id, so a district without a tile array is passed over even if its map_id
    // is missing too.
    if (!tiles || !tiles->is_array()) continue;
    const engine::Json* mapId = engine::json::Find(district, "map_id");
    if (!mapId || !mapId->is_number_integer())
      throw engine::FormatError("A legacy district has no map_id: " + engine::json::Write(district));
    const auto districtIndex = mapId->get<std::int32_t>();

    engine::Json records = engine::Json::object();
    for (const engine::Json& tile : *tiles) {
      if (engine::json::IsNullOrEmpty(tile)) continue;
      if (auto record = ImportTile(tile, districtIndex)) {
        // JSON object keys are text, so tile 7 is filed under "7". Two tiles with the same number
        // share a key and the later one wins; this includes tiles without a number, which all use
        // "-1".
        const std::string key = std::to_string((*record)["TileNumber"].get<std::int32_t>());
        records[key] = std::move(*record);
      }
    }
    engine::Json container = engine::Json::object();
    container["DistrictIndex"] = districtIndex;
    container["Tiles"] = std::move(records);
    // A district whose tiles were all skipped still gets an entry, with empty "Tiles". A repeated
    // map_id replaces the earlier entry.
    archive[std::to_string(districtIndex)] = std::move(container);
  }
  // Replaces the archive as a whole instead of merging, so any districts already in the incoming
  // model are dropped.
  current["TileDatas"] = std::move(archive);
  return current;
}
