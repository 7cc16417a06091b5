/*
 * Fills the typed settings of the pass from the remote main table, replacing the whole set on each
 * run.
 */
#include "features/passes/dromakpass/DromakPassMainDataProvider.h"

#include <vector>

#include "features/passes/dromakpass/DromakPassData.h"

void DromakPassMainDataProvider::InitializeConfig() {
  const auto table = _remoteConfigs->GetData<std::vector<DromakPassMainData>>(ERemoteConfigs::DromakPassMain);
  // Cleared before the table is checked, so a missing or empty table leaves no settings from an
  // earlier run.
  _values.Clear();
  if (!table || table->empty()) {
    engine::Log::Error("[DromakPassMainDataProvider] The DromakPassMain table is empty: the pass has no settings.");
    return;
  }
  for (const DromakPassMainData& row : *table) {
    EDromakPassMainType key{};
    if (engine::Enum::TryParse(row.Name, key, false))
      _values.Set(key, row.Value);
    else
      engine::Log::Warning("Error parse name: " + row.Name + " to EDromakPassMainType");
  }
}
