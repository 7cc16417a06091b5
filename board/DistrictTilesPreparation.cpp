/*
 * Makes one district's tile records current and archives those of the district that was current
 * before.
 */
#include "board/DistrictTilesPreparation.h"

#include <memory>

namespace DistrictTilesPreparation {

void Prepare(IDistrictCurrentTileDataStorage& current, IDistrictsArchiveTileDataStorage& archive,
             std::int32_t districtIndex, std::span<const std::string> tileIDs) {
  if (const auto tiles = current.GetTilesData()) {
    if (tiles->DistrictIndex == districtIndex) return;
    archive.SetTilesData(tiles->DistrictIndex, tiles);
  }
  std::shared_ptr<DistrictTilesModel> tiles;
  // The placed tiles matter only for a district without archived records. Records from the archive
  // come back as they are, even when `tileIDs` has changed since.
  if (!archive.TryGetTilesData(districtIndex, tiles)) {
    tiles = std::make_shared<DistrictTilesModel>();
    tiles->DistrictIndex = districtIndex;
    for (std::size_t i = 0; i < tileIDs.size(); ++i) {
      const auto number = static_cast<std::int32_t>(i);
      tiles->Tiles[number] = TileDatas::Create(number, tileIDs[i]);
    }
  }
  current.SetTilesData(std::move(tiles));
}

}  // namespace DistrictTilesPreparation
