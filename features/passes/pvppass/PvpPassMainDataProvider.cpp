/*
 * Turns the remote main table into typed values that other code reads by key, reporting a missing
 * table or an unknown row in the log.
 */
#include "features/passes/pvppass/PvpPassMainDataProvider.h"

#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "features/passes/pvppass/PvpPassData.h"

void PvpPassMainDataProvider::InitializeConfig() {
  const auto table = _remoteConfigs->GetData<std::vector<PvpPassMainDataRaw>>(ERemoteConfigs::PvpPassMain);
  if (!table) {
    engine::Log::Error(fmt::format("[{0}] Config '{1}' is missing. PVP pass will stay disabled.",
                                   "PvpPassMainDataProvider", engine::Enum::ToString(ERemoteConfigs::PvpPassMain)));
    return;
  }
  // Cleared only once a table is there, so a key absent from the new table does not keep its
  // earlier value.
  _values.Clear();
  for (const PvpPassMainDataRaw& row : *table) {
    EPvpPassMainType key{};
    if (engine::Enum::TryParse(row.Name, key, false))
      _values.Set(key, row.Value);
    else
      engine::Log::Error("[PvpPassMainDataProvider] Unknown PvpPassMain row '" + row.Name + "'. Skipped.");
  }
}
