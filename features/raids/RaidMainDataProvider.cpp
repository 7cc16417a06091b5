/*
 * Turns the rows of the RaidMain remote table, each a name with a loosely typed value, into one
 * typed set of raid settings. InitializeConfig gathers the rows into a map by name, then the
 * helper readers each pull one key and convert it, logging what they cannot use. The finished
 * object replaces the held data in one step at the end, and an empty table clears it, so code that
 * reads Data() has to allow for null.
 */
#include "features/raids/RaidMainDataProvider.h"

#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Text.h"

namespace {

constexpr const char* kMainTag = "[RaidMainDataProvider] ";

using MainValues = std::map<std::string, engine::Value>;

// The pointer refers into the map, so it is valid only while the entry stays there. Null means the
// key is missing and that this has already been logged.
const engine::Value* FindValue(const MainValues& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) {
    engine::Log::Error(std::string(kMainTag) + "Key '" + key + "' not found!");
    return nullptr;
  }
  return &it->second;
}

// Unlike the numbers, a text is not converted: a value of another kind, such as the number 5, is
// logged and read as an empty string.
std::string ReadMainText(const MainValues& values, const std::string& key) {
  const engine::Value* value = FindValue(values, key);
  if (!value) return {};
  if (!value->Is<std::string>()) {
    engine::Log::Error(std::string(kMainTag) + "Key '" + key + "' has invalid type!");
    return {};
  }
  return value->As<std::string>();
}

// Numbers convert with the invariant culture, a real to the nearest integer with halves to even; a text
// must hold the number.
template <class T>
T ReadMainNumber(const MainValues& values, const std::string& key) {
  const engine::Value* value = FindValue(values, key);
  if (!value) return T{};
  try {
    // A conversion that throws is caught here, so one bad value costs only its own setting, which
    // becomes zero, and the remaining keys still load.
    return value->ChangeType<T>();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string(kMainTag) + "Key '" + key + "' conversion error: " + error.what());
    return T{};
  }
}

// Item type names separated by commas, in any letter case. Absent when a text named no type at all, so a
// set of only unknown words scales nothing.
std::optional<std::set<EItemType>> ReadMainItemTypes(const MainValues& values, const std::string& key) {
  // The lookup bypasses FindValue, so a missing key or a null value gives an empty set with no
  // error logged.
  const auto it = values.find(key);
  if (it == values.end() || it->second.IsNull()) return std::set<EItemType>();
  std::string text = it->second.ToString(engine::CultureInfo::Invariant());
  if (text.empty()) return std::set<EItemType>();
  std::erase(text, ' ');
  std::set<EItemType> types;
  for (const std::string& piece : engine::text::Split(text, U',', engine::text::SplitOptions::RemoveEmptyEntries)) {
    EItemType type{};
    // An unknown word is logged and skipped while the others are kept: if A is defined and X is
    // not, "A, X" gives a set of just A.
    if (engine::Enum::TryParse(piece, type, true) && engine::Enum::IsDefined(type)) {
      types.insert(type);
      continue;
    }
    engine::Log::Warning(std::string(kMainTag) + "Unknown EItemType value '" + piece + "' in " + key);
  }
  if (types.empty()) return std::nullopt;
  return types;
}

}  // namespace

RaidMainDataProvider::RaidMainDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void RaidMainDataProvider::InitializeConfig() {
  const auto rows = _remoteConfigs->GetData<std::vector<RaidMainConfigItem>>(ERemoteConfigs::RaidMain);
  if (!rows || rows->empty()) {
    engine::Log::Error(std::string(kMainTag) + "Raid_Main config is empty!");
    _data = nullptr;
    return;
  }
  MainValues values;
  // A later row with the same name overwrites an earlier one, and rows without a name are skipped.
  for (const RaidMainConfigItem& row : *rows)
    if (!row.Name.empty()) values[row.Name] = row.Value;

  auto data = std::make_shared<RaidMainData>();
  data->unlockCondition = ReadMainText(values, "UnlockCondition");
  data->advBuffCount = ReadMainNumber<std::int32_t>(values, "AdvBuffCount");
  data->advBuffPriceUSD = ReadMainNumber<std::int32_t>(values, "AdvBuffPriceUSD");
  data->advHealPerFight = ReadMainNumber<std::int32_t>(values, "AdvHealPerFight");
  data->advHealPercent = ReadMainNumber<float>(values, "AdvHealPercent");
  data->revivePrice = ReadMainNumber<std::int32_t>(values, "RevivePrice");
  data->revivePriceCoef = ReadMainNumber<float>(values, "RevivePriceCoef");
  data->buffCommonWeight = ReadMainNumber<std::int32_t>(values, "BuffCommonWeight");
  data->buffRareWeight = ReadMainNumber<std::int32_t>(values, "BuffRareWeight");
  data->buffEpicWeight = ReadMainNumber<std::int32_t>(values, "BuffEpicWeight");
  data->buffLegendaryWeight = ReadMainNumber<std::int32_t>(values, "BuffLegendaryWeight");
  data->buffMaxStuck = ReadMainNumber<std::int32_t>(values, "BuffMaxStuck");
  data->rewardTypeModify = ReadMainItemTypes(values, "RewardTypeModify");
  // Published only after every field is filled. A caller still holding the previous data keeps
  // that object unchanged.
  _data = std::move(data);
  engine::Log::Info(std::string(kMainTag) + "Raid_Main config loaded successfully");
}
