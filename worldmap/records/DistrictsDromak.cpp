/*
 * Keeps per-district records of characters received, upgraded and merged. Receive and merge events
 * add to the district's entry through AddDromakData, while an upgrade event overwrites it with
 * figures from the player's roster in dromaksStorage. Storage lookups by district create missing
 * entries; the search over all districts reads without creating any.
 */
#include "worldmap/records/DistrictsDromak.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"
#include "core/playevents/PlayEvent.h"

const IDistrictsDromakStorage::DromaksMap& DistrictsDromakStorage::GetDromakDataDict(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).DromaksData;
}

DromakData DistrictsDromakStorage::GetDromakData(std::int32_t districtIndex, std::int32_t id) {
  return GetEntry(districtIndex, &Record::DromaksData, id);
}

void DistrictsDromakStorage::SetDromakData(std::int32_t districtIndex, std::int32_t id, const DromakData& value) {
  SetEntry(districtIndex, &Record::DromaksData, id, value);
}

DromakData DistrictsDromakStorage::GetDromakDataAtAnyDistrict(std::int32_t id) {
  std::vector<std::int32_t> indexes = DataIndexes();
  // Highest index first, so the highest district that has the id answers: with entries for it in
  // districts 2 and 5, district 5's is returned.
  std::sort(indexes.begin(), indexes.end(), std::greater<>());
  for (const std::int32_t index : indexes) {
    // Uses Read and Find instead of GetEntry, which would write a zero entry into the first
    // district searched and end the search there.
    const Record* record = Read().DistrictsData.Find(index);
    if (!record) {
      engine::Log::Error(fmt::format("District data not found for index {0}", index));
      continue;
    }
    if (const DromakData* data = record->DromaksData.Find(id)) return *data;
  }
  engine::Log::Error(fmt::format("Dromak data not found for dromakID {0} in all districts", id));
  return {};
}

DistrictsDromakDataController::DistrictsDromakDataController(std::shared_ptr<IDistrictsDromakStorage> districtsStorage,
                                                             std::shared_ptr<IDromaksStorage> dromaksStorage)
    : DistrictRecordsController(std::move(districtsStorage)), dromaksStorage(std::move(dromaksStorage)) {}

void DistrictsDromakDataController::Subscribe(std::int32_t d) {
  On<PlayEvent_RecieveDromak>([this, d](const PlayEvent_RecieveDromak& e) {
    AddDromakData(d, e.dromakID, DromakData(e.count, 0, 0, 0));
  });
  On<PlayEvent_UpgradeDromak>([this, d](const PlayEvent_UpgradeDromak& e) {
    // This overload reads the roster, not the district's entry. For a card of rank 2 raised to
    // level 6, the entry becomes DromakData(1, 6, 5, 2), whatever the district held before.
    const DromakData base = GetDromakData(e.dromakID);
    SetDromakData(d, e.dromakID,
                  DromakData(base.recieveCount, e.level, WrappingSubtract(e.level, 1), base.mergeCount));
  });
  On<PlayEvent_MergeDromak>(
      [this, d](const PlayEvent_MergeDromak& e) { AddDromakData(d, e.dromakID, DromakData(0, 0, 0, 1)); });
}

void DistrictsDromakDataController::AddDromakData(std::int32_t d, std::int32_t id, const DromakData& data) {
  SetDromakData(d, id, districtsStorage->GetDromakData(d, id) + data);
}

void DistrictsDromakDataController::SetDromakData(std::int32_t d, std::int32_t id, const DromakData& data) {
  districtsStorage->SetDromakData(d, id, data);
}

// The first card with the id is used; no match, or no roster at all, gives a default DromakData.
DromakData DistrictsDromakDataController::GetDromakData(std::int32_t id) {
  if (!dromaksStorage) return {};
  for (const DromakCard& card : dromaksStorage->DromakCards())
    if (card.ID == id) return DromakData(1, card.level, WrappingSubtract(card.level, 1), card.rank);
  return {};
}

IDistrictsDromakStorage::DromaksMap DistrictsDromakDataController::GetDromakDataDict(std::int32_t d) {
  if (!districtsStorage->ContainsData(d)) return {};
  return districtsStorage->GetDromakDataDict(d);
}
