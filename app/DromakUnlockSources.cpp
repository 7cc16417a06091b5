#include "app/DromakUnlockSources.h"

#include "core/ServiceLocator.h"
#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"

std::vector<std::int32_t> DromakUnlockSources::BoardGangDromakIds() const {
  std::vector<std::int32_t> ids;
  const auto storage = LocatedService<IDistrictCurrentTileDataStorage>();
  if (!storage) return ids;
  const auto kiosks = storage->GetTilesDataOfType<KioskTileData>();
  if (!kiosks) return ids;
  for (const auto& kiosk : *kiosks) {
    // Every kiosk state (neutral, acquired, captured) counts.
    if (!kiosk->MobData) continue;
    for (const DromakCard& card : kiosk->MobData->mobsters) ids.push_back(card.ID);
  }
  return ids;
}

std::vector<std::int32_t> DromakUnlockSources::BossFightDromakIds() const {
  // Least form until GeneratedBossFightData exists. The fight save keeps no generated boss gang, so none adds
  // ids.
  return {};
}

std::optional<std::vector<std::string>> DromakUnlockSources::BossMobPresetIds(std::int32_t) const {
  // Least form until BossfightPlaceHolderDataProvider exists. The boss rows carry no gang presets.
  return std::nullopt;
}
