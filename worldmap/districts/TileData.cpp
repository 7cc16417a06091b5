#include "worldmap/districts/TileData.h"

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

}  // namespace TileDatas
