/*
 * Reads and writes the taxi's entries in the save, one per district. Reads go through Find and
 * make nothing, while writes go through Ensure, which makes the model and the entry on first use,
 * and then report the change with InvokeOnChange. A district without an entry reads as its row's
 * full limit of rides, no tip shown and an empty recovery key.
 */
#include "features/taxi/TaxiStorage.h"

#include <utility>

TaxiStorage::TaxiStorage(std::shared_ptr<IDistrictsStorage> districts, std::shared_ptr<ITaxiDataProvider> rows)
    : _districts(std::move(districts)), _rows(std::move(rows)) {}

std::int32_t TaxiStorage::Limit(std::int32_t districtIndex) const {
  TaxiData row;
  return _rows && _rows->TryGetTaxiData(districtIndex, row) ? row.Limit : 0;
}

const TaxiDistrictSave* TaxiStorage::Find(std::int32_t districtIndex) const {
  if (!Model) return nullptr;
  const auto found = Model->Districts.find(districtIndex);
  return found == Model->Districts.end() ? nullptr : &found->second;
}

TaxiDistrictSave& TaxiStorage::Ensure(std::int32_t districtIndex) {
  if (!Model) Model = std::make_shared<TaxiModel>();
  const auto [entry, added] = Model->Districts.try_emplace(districtIndex);
  // Only a new entry is filled, so a saved 0 stays 0. Without this, marking the tip in an
  // untouched district with a limit of 3 would leave it 0 rides.
  if (added) entry->second.RidesLeft = Limit(districtIndex);
  return entry->second;
}

bool TaxiStorage::IsTaxiTipShowed() const {
  const TaxiDistrictSave* entry = _districts ? Find(_districts->DistrictIndex()) : nullptr;
  return entry && entry->TipShowed;
}

void TaxiStorage::MarkTipShowed() {
  if (!_districts) return;
  TaxiDistrictSave& entry = Ensure(_districts->DistrictIndex());
  // A second call changes nothing and so reports no change.
  if (entry.TipShowed) return;
  entry.TipShowed = true;
  InvokeOnChange();
}

bool TaxiStorage::HasEntry(std::int32_t districtIndex) const { return Find(districtIndex) != nullptr; }

std::int32_t TaxiStorage::GetRidesLeft(std::int32_t districtIndex) const {
  const TaxiDistrictSave* entry = Find(districtIndex);
  return entry ? entry->RidesLeft : Limit(districtIndex);
}

void TaxiStorage::SetRidesLeft(std::int32_t districtIndex, std::int32_t rides) {
  Ensure(districtIndex).RidesLeft = rides;
  InvokeOnChange();
}

std::string TaxiStorage::GetRecoveryKey(std::int32_t districtIndex) const {
  const TaxiDistrictSave* entry = Find(districtIndex);
  return entry ? entry->RecoveryKey : std::string();
}

void TaxiStorage::SetRecoveryKey(std::int32_t districtIndex, const std::string& key) {
  Ensure(districtIndex).RecoveryKey = key;
  InvokeOnChange();
}
