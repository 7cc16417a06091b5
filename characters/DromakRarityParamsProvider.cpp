/*
 * Turns the curve rows of two remote config tables into per-level stat rows, one list for friendly
 * and one for enemy characters. Each table is paired with the one globals row that names it, and
 * DromakRarityStatsCalculator does the arithmetic. The getters return references to the lists,
 * which stay empty until InitializeConfig has run.
 */
#include "characters/DromakRarityParamsProvider.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "characters/DromakRarityStatsCalculator.h"
#include "engine/Enum.h"
#include "engine/Log.h"

using RemoteConfigs::Data::DromakRarityCurveData;
using RemoteConfigs::Data::DromakRarityGlobalsData;
using RemoteConfigs::Data::DromakRarityParamsData;

void DromakRarityParamsProvider::InitializeConfig() {
  _friendly.clear();
  _enemy.clear();
  _all.clear();
  // A missing globals table is treated as an empty one, so ExpandTable reports it as zero matching
  // rows.
  const auto globals = _remoteConfigs->GetData<std::vector<DromakRarityGlobalsData>>(ERemoteConfigs::DromakRarityGlobals);
  const std::vector<DromakRarityGlobalsData> none;
  // The friendly table first; a table that fails stops the expansion there, and the combined list is made of
  // what was expanded, so that it always holds the friendly rows followed by the enemy rows.
  for (const auto& [table, rows] : {std::pair{ERemoteConfigs::DromakRarityParams, &_friendly},
                                    std::pair{ERemoteConfigs::EnemiesRarityParams, &_enemy}}) {
    // The list is assigned only after ExpandTable returns, so a throw leaves it empty and not half
    // filled.
    try {
      *rows = ExpandTable(table, globals ? *globals : none);
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("[DromakRarityParamsProvider] The table {0} was not loaded: {1}",
                                     engine::Enum::ToString(table), error.what()));
      break;
    }
  }
  _all.reserve(_friendly.size() + _enemy.size());
  _all.insert(_all.end(), _friendly.begin(), _friendly.end());
  _all.insert(_all.end(), _enemy.begin(), _enemy.end());
}

std::vector<DromakRarityParamsData> DromakRarityParamsProvider::ExpandTable(
    ERemoteConfigs table, const std::vector<DromakRarityGlobalsData>& globals) {
  const DromakRarityGlobalsData* own = nullptr;
  int matches = 0;
  for (const DromakRarityGlobalsData& row : globals)
    if (row.Config == table) {
      own = &row;
      ++matches;
    }
  if (matches != 1)
    throw std::invalid_argument(fmt::format("Config {0} needs exactly one DromakRarityGlobals row, found {1}",
                                            engine::Enum::ToString(table), matches));
  std::vector<DromakRarityParamsData> rows;
  const auto curves = _remoteConfigs->GetData<std::vector<DromakRarityCurveData>>(table);
  // A missing curve table does not throw, so, unlike a globals error, it does not keep the next
  // table from being expanded.
  if (!curves) {
    engine::Log::Error(fmt::format("[DromakRarityParamsProvider] Config {0} is missing", engine::Enum::ToString(table)));
    return rows;
  }
  // The rows start empty for each table, so the ids begin at 1 in both and can repeat in the
  // combined list.
  for (const DromakRarityCurveData& curve : *curves) DromakRarityStatsCalculator::Expand(table, curve, *own, rows);
  return rows;
}
