/*
 * Loads the Taxi table into a map keyed by district and answers lookups from it. InitializeConfig
 * must run first; until then each lookup returns false. Values out of range are corrected while
 * loading, so callers get rows with no negative limit, recovery time or cost.
 */
#include "features/taxi/TaxiDataProvider.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "features/taxi/TaxiBinaryCodec.h"

TaxiDataProvider::TaxiDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                   std::shared_ptr<IDistrictsStorage> districts)
    : _remoteConfigs(std::move(remoteConfigs)), _districts(std::move(districts)) {}

void TaxiDataProvider::InitializeConfig() {
  // Emptied before the read, so a failed reload leaves no rows rather than the old ones.
  _rows.clear();
  std::shared_ptr<const std::vector<TaxiData>> rows;
  try {
    rows = _remoteConfigs->GetData<std::vector<TaxiData>>(ERemoteConfigs::Taxi);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[TaxiDataProvider] The table does not read: ") + e.what());
  }
  if (!rows) return;
  // Each row is copied, since the shared table is const and the corrections below change the row.
  for (TaxiData row : *rows) {
    const std::string district = std::to_string(row.DistrictId);
    if (_rows.contains(row.DistrictId)) {
      engine::Log::Warning("[TaxiDataProvider] A second row of district " + district + " is skipped.");
      continue;
    }
    if (row.Limit < 1) {
      engine::Log::Error("[TaxiDataProvider] District " + district + ": Limit " + std::to_string(row.Limit) +
                         " gives no rides.");
      row.Limit = 0;
    }
    if (row.TimeRestore < 1) {
      engine::Log::Error("[TaxiDataProvider] District " + district + ": TimeRestore " +
                         std::to_string(row.TimeRestore) + " gives no recovery.");
      row.TimeRestore = 0;
    }
    if (row.CostValue < 0) {
      engine::Log::Error("[TaxiDataProvider] District " + district + ": CostValue " + std::to_string(row.CostValue) +
                         " counts 0.");
      row.CostValue = 0;
    }
    _rows.emplace(row.DistrictId, row);
  }
}

// Without a districts storage this returns false, as for a district with no row.
bool TaxiDataProvider::TryGetTaxiData(TaxiData& data) const {
  return _districts && TryGetTaxiData(_districts->DistrictIndex(), data);
}

bool TaxiDataProvider::TryGetTaxiData(std::int32_t districtIndex, TaxiData& data) const {
  const auto found = _rows.find(districtIndex);
  // On a miss, data keeps what the caller had in it.
  if (found == _rows.end()) return false;
  data = found->second;
  return true;
}
