/*
 * Loads the hero table and takes the starting roubles and dollars from its first row.
 */
#include "board/HeroProvider.h"

#include "engine/Log.h"

void HeroProvider::InitializeConfig() {
  // Cleared first, so a repeated call without a table keeps no earlier rows.
  _rows.clear();
  _rubles = _dollars = 0;
  const auto table = _remoteConfigs->GetData<std::vector<HeroData>>(ERemoteConfigs::Hero);
  if (!table) {
    engine::Log::Error("[HeroProvider] Config Hero is missing");
    return;
  }
  _rows = *table;
  if (_rows.empty()) {
    engine::Log::Error("[HeroProvider] Config Hero has no rows: the starting roubles and dollars are 0");
    return;
  }
  _rubles = _rows.front().Rubles;
  _dollars = _rows.front().Dollars;
}
