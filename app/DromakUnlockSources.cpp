/*
 * Collects character ids and preset ids for the unlock checks from the tile, fight and boss
 * services, treating a missing service as having no data.
 */
#include "app/DromakUnlockSources.h"

#include "core/ServiceLocator.h"
#include "fight/IBossDataProvider.h"
#include "fight/IFightStorage.h"
#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"

// Ids come in kiosk order and are not made unique, so a character in two gangs appears twice.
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

// No generated boss fight gives an empty list.
std::vector<std::int32_t> DromakUnlockSources::BossFightDromakIds() const {
  const auto fights = LocatedService<IFightStorage>();
  const auto boss = fights ? fights->GeneratedBossFightData() : nullptr;
  return boss ? boss->mobsterIDs : std::vector<std::int32_t>();
}

// No value means that the district has no boss row; an empty list means that the row exists but
// names no presets.
std::optional<std::vector<std::string>> DromakUnlockSources::BossMobPresetIds(std::int32_t districtIndex) const {
  const auto bosses = LocatedService<IBossDataProvider>();
  const auto row = bosses ? bosses->GetBossData(districtIndex) : nullptr;
  if (!row) return std::nullopt;
  return row->MobPresetIds;
}
