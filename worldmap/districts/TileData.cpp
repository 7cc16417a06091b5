/*
 * Builds tile records whose concrete kind follows from the tile id: the id gives a type, the type
 * gives the struct, and the caller receives it through a base pointer. Replace builds on Create
 * and then copies the base fields worth keeping.
 */
#include "worldmap/districts/TileData.h"

#include <fmt/format.h>

#include "engine/Log.h"

namespace TileDatas {

std::shared_ptr<TileData> CreateOfType(ETileType type) {
  switch (type) {
    case ETileType::XATA:
      return std::make_shared<HomeTileData>();
    case ETileType::Trade:
      return std::make_shared<KioskTileData>();
    case ETileType::Business:
      return std::make_shared<BusinessTileData>();
    case ETileType::Chance:
      return std::make_shared<ChanceTileData>();
    case ETileType::Jail:
      return std::make_shared<JailTileData>();
    case ETileType::Fight:
      return std::make_shared<FightTileData>();
    case ETileType::Granny:
      return std::make_shared<GrannyTileData>();
    // These types have no fields of their own and share the plain record below; a value outside
    // the enum ends there too.
    case ETileType::Empty:
    case ETileType::Store:
    case ETileType::Hospital:
      break;
  }
  return std::make_shared<TileData>();
}

std::shared_ptr<TileData> Create(std::int32_t tileNumber, std::string_view tileID) {
  auto record = CreateOfType(TileTypes::GetTileType(tileID));
  record->TileNumber = tileNumber;
  record->TileID = std::string(tileID);
  return record;
}

std::shared_ptr<TileData> Replace(const TileData& found, std::int32_t tileNumber, std::string_view tileID) {
  auto record = Create(tileNumber, tileID);
  // Both sides are seen as the base type, so this copies the ownership state even for a chance
  // record, whose own TileState is a separate field.
  record->TileState = found.TileState;
  record->LockedForThisVisit = found.LockedForThisVisit;
  record->UpgradableStatValues = found.UpgradableStatValues;
  engine::Log::Error(
      fmt::format("Tile data of tile {0} is a {1}, not a {2}; replaced by a {2} with its state, "
                  "visit lock and upgrade steps",
                  tileNumber, KindName(found), KindName(*record)));
  return record;
}

std::string KindName(const TileData& record) {
  // A kind missing from the registry still gets a name: TileData is polymorphic, so typeid gives
  // the type of the actual object.
  const auto* type = engine::serialization::TypeRegistry::Global().RuntimeTypeOf(record);
  return type ? type->Name() : engine::serialization::detail::CppTypeName(typeid(record));
}

}  // namespace TileDatas
