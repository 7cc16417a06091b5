/*
 * Keeps typed preference values in a map and stores them as JSON objects that carry a type name
 * beside the value. Loading reverses this in the constructor, and each Commit or Seed saves the
 * whole map again. PutInt only stages a value, which GetAll does not show until Commit moves it
 * over.
 */
#include "sdk/analytics/PlatformSharedPrefs.h"

#include "engine/json/JsonLibrary.h"
#include "sdk/core/LocalStore.h"

namespace sdk::analytics {

namespace {

constexpr const char* kService = "shared_prefs";
// Same order as PrefType and as the alternatives of PrefValue::Value, since code casts between
// index and enum. An int32_t is alternative 1, so its type is Integer and its name is entry 1,
// "Integer". A new type must go at the same position in all three, and the bound in ParsePrefType
// must grow with it.
constexpr const char* kTypeNames[] = {"Boolean", "Integer", "Long", "Short", "Byte", "Float", "String"};

nlohmann::json ToJson(const PrefValue& v) {
  nlohmann::json out = {{"type", PrefTypeName(v.Type())}};
  std::visit([&](const auto& x) { out["value"] = x; }, v.Value);
  return out;
}

std::optional<PrefValue> FromJson(const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("type") || !j.contains("value")) return std::nullopt;
  auto type = ParsePrefType(j["type"].get<std::string>());
  if (!type) return std::nullopt;
  const auto& v = j["value"];
  // JSON has no separate integer widths, so the stored name picks the C++ type and with it the
  // variant alternative: {"type":"Long","value":5} becomes an int64_t, not an int32_t. A value
  // that does not convert throws, which the constructor catches.
  switch (*type) {
    case PrefType::Boolean:
      return PrefValue{v.get<bool>()};
    case PrefType::Integer:
      return PrefValue{v.get<std::int32_t>()};
    case PrefType::Long:
      return PrefValue{v.get<std::int64_t>()};
    case PrefType::Short:
      return PrefValue{v.get<std::int16_t>()};
    case PrefType::Byte:
      return PrefValue{v.get<std::int8_t>()};
    case PrefType::Float:
      return PrefValue{v.get<float>()};
    case PrefType::String:
      return PrefValue{v.get<std::string>()};
  }
  return std::nullopt;
}
}  // namespace

const char* PrefTypeName(PrefType type) {
  return kTypeNames[static_cast<int>(type)];
}

std::optional<PrefType> ParsePrefType(std::string_view name) {
  for (int i = 0; i < 7; ++i)
    if (name == kTypeNames[i]) return static_cast<PrefType>(i);
  return std::nullopt;
}

std::string PrefValue::ClassName() const {
  return std::string("java.lang.") + PrefTypeName(Type());
}

std::optional<std::int32_t> ReadGdprApplies(const IPlatformSharedPrefs& prefs) {
  auto all = prefs.GetAll();
  auto it = all.find(kGdprAppliesKey);
  // A missing key and a value of another type, even a Long 1, both give nullopt, while an Integer
  // 0 is returned as 0.
  if (it == all.end() || it->second.Type() != PrefType::Integer) return std::nullopt;
  return std::get<std::int32_t>(it->second.Value);
}

LocalPlatformSharedPrefs::LocalPlatformSharedPrefs() {
  auto state = sdk::LocalStore(kService).LoadOrEmpty();
  for (auto& [key, value] : state.items()) {
    // The try sits inside the loop so that one bad entry does not stop the rest from loading.
    try {
      if (auto v = FromJson(value)) values_[key] = *v;
    } catch (const nlohmann::json::exception&) {
      // A value of the wrong shape is dropped, like a corrupt entry on the device.
    }
  }
}

std::map<std::string, PrefValue> LocalPlatformSharedPrefs::GetAll() const {
  std::lock_guard lock(mutex_);
  return values_;
}

void LocalPlatformSharedPrefs::PutInt(const std::string& key, std::int32_t value) {
  std::lock_guard lock(mutex_);
  staged_[key] = PrefValue{value};
}

bool LocalPlatformSharedPrefs::Commit() {
  std::lock_guard lock(mutex_);
  // Staged values overwrite stored ones with the same key. They stay in values_ even if the save
  // fails, and the next save includes them because it writes the full map.
  for (auto& [k, v] : staged_) values_[k] = std::move(v);
  staged_.clear();
  return Save();
}

void LocalPlatformSharedPrefs::Seed(const std::string& key, PrefValue value) {
  std::lock_guard lock(mutex_);
  values_[key] = std::move(value);
  Save();
}

// Callers hold mutex_ already; locking it here would deadlock, as std::mutex is not recursive.
bool LocalPlatformSharedPrefs::Save() const {
  auto state = nlohmann::json::object();
  for (const auto& [k, v] : values_) state[k] = ToJson(v);
  return sdk::LocalStore(kService).TrySave(state);
}

bool FakePlatformSharedPrefs::Commit() {
  ++commits;
  // The attempt is counted even when it fails, and the staged values stay for a later Commit.
  if (commitFails) return false;
  for (auto& [k, v] : staged) values[k] = std::move(v);
  staged.clear();
  return true;
}

}  // namespace sdk::analytics
