/*
 * Turns the flat furniture table into one finished description per id. InitializeConfig has to run
 * before the lookups find anything: it copies the rows, collects each id's lists through the same
 * getters that callers use, and publishes the descriptions only at the end. A table fault throws
 * with both stores empty.
 */
#include "features/homeinterior/HomeInteriorDataProvider.h"

#include <algorithm>
#include <map>
#include <utility>

#include "economy/currency/ModifierStack.h"
#include "engine/Exception.h"

namespace {

[[noreturn]] void FailHomeInteriorTable(const std::string& what) {
  throw engine::ArgumentError("[HomeInteriorDataProvider] HomeInterior: " + what);
}

}  // namespace

HomeInteriorDataProvider::HomeInteriorDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void HomeInteriorDataProvider::InitializeConfig() {
  _rows.clear();
  _infos.clear();
  std::shared_ptr<const std::vector<HomeInteriorData>> rows;
  try {
    rows = _remoteConfigs->GetData<std::vector<HomeInteriorData>>(ERemoteConfigs::HomeInterior);
  } catch (const std::exception& e) {
    FailHomeInteriorTable(std::string("a row does not read: ") + e.what());
  }
  // An absent table is not a fault: the provider stays empty and lookups return null.
  if (!rows) return;

  std::map<std::int32_t, std::string> modifierOf;
  for (const HomeInteriorData& row : *rows) {
    if (row.Modifier.empty()) continue;
    // emplace reports false when the id is already present, so a second non-empty key fails even
    // if its text is the same. _rows is still empty at this point and needs no clearing.
    if (!modifierOf.emplace(row.Index, row.Modifier).second)
      FailHomeInteriorTable("furniture " + std::to_string(row.Index) + " has a second bonus key \"" + row.Modifier +
                            "\"");
  }

  std::vector<FurnitureInfo> infos;
  // Stored before the loop because GetIndexes and the other getters read _rows.
  _rows = *rows;
  for (const std::int32_t index : GetIndexes()) {
    const auto modifier = modifierOf.find(index);
    if (modifier == modifierOf.end()) {
      // The rows are already stored, so they are dropped by hand before the throw; otherwise the
      // getters would go on answering from a rejected table.
      _rows.clear();
      FailHomeInteriorTable("furniture " + std::to_string(index) + " has no bonus key");
    }
    std::shared_ptr<const ModifierStackInfoData> key = ModifierExtensions::ParseToModiferStackInfo(modifier->second);
    if (!key) {
      _rows.clear();
      FailHomeInteriorTable("furniture " + std::to_string(index) + " has a bonus key that does not parse: \"" +
                            modifier->second + "\"");
    }
    FurnitureInfo info;
    info.furnitureID = index;
    for (const std::int32_t price : GetPrices(index)) info.prices.push_back(CurrencyContainer::RUB(price));
    info.ConditionIds = GetConditionIds(index);
    info.modifiers.emplace_back(std::move(key), GetValues(index));
    info.FurnitureType = GetType(index);
    infos.push_back(std::move(info));
  }
  _infos = std::move(infos);
}

// The pointer refers into _infos and stays valid until InitializeConfig runs again.
const FurnitureInfo* HomeInteriorDataProvider::GetFurnitureInfo(std::int32_t index) const {
  for (const FurnitureInfo& info : _infos)
    if (info.furnitureID == index) return &info;
  return nullptr;
}

std::vector<std::int32_t> HomeInteriorDataProvider::GetIndexes() const {
  std::vector<std::int32_t> indexes;
  // Ids come out in order of first appearance: rows for 3, 3, 1, 3 give 3, 1.
  for (const HomeInteriorData& row : _rows)
    if (std::find(indexes.begin(), indexes.end(), row.Index) == indexes.end()) indexes.push_back(row.Index);
  return indexes;
}

// Keeping table order is what aligns the lists built from these rows: entry 1 of the prices,
// values and condition ids all describe the step from level 1 to 2.
std::vector<const HomeInteriorData*> HomeInteriorDataProvider::RowsOf(std::int32_t index) const {
  std::vector<const HomeInteriorData*> rows;
  for (const HomeInteriorData& row : _rows)
    if (row.Index == index) rows.push_back(&row);
  return rows;
}

std::vector<std::int32_t> HomeInteriorDataProvider::GetPrices(std::int32_t index) const {
  std::vector<std::int32_t> prices;
  for (const HomeInteriorData* row : RowsOf(index)) prices.push_back(row->Price);
  return prices;
}

std::vector<std::int32_t> HomeInteriorDataProvider::GetValues(std::int32_t index) const {
  std::vector<std::int32_t> values;
  for (const HomeInteriorData* row : RowsOf(index)) values.push_back(row->Value);
  return values;
}

std::vector<std::string> HomeInteriorDataProvider::GetConditionIds(std::int32_t index) const {
  std::vector<std::string> ids;
  for (const HomeInteriorData* row : RowsOf(index)) ids.push_back(row->ConditionId);
  return ids;
}

std::int32_t HomeInteriorDataProvider::GetMaxLevel(std::int32_t index) const {
  const auto rows = RowsOf(index);
  if (rows.empty()) FailHomeInteriorTable("furniture " + std::to_string(index) + " has no rows");
  // The failure call above does not return, so front() is reached only with at least one row.
  std::int32_t level = rows.front()->Level;
  for (const HomeInteriorData* row : rows) level = std::max(level, row->Level);
  return level;
}

EHomeInteriorType HomeInteriorDataProvider::GetType(std::int32_t index) const {
  const auto rows = RowsOf(index);
  if (rows.empty()) FailHomeInteriorTable("furniture " + std::to_string(index) + " has no rows");
  return static_cast<EHomeInteriorType>(rows.front()->Type);
}

std::int32_t HomeInteriorDataProvider::GetInteriorAmount() const {
  return static_cast<std::int32_t>(GetIndexes().size());
}
