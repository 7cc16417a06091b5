/*
 * Rewrites saved roster data as raw JSON, before it is read as a DromaksModel. The first migration
 * copies three keys of the legacy save through CopyValue; the second computes shards from the card
 * counts, reading numbers through IntegerOf. Malformed values are skipped or read as 0 instead of
 * stopping the import.
 */
#include "characters/roster/DromaksMigrations.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "characters/roster/DromaksModel.h"
#include "engine/Log.h"
#include "engine/json/Json.h"

namespace {

constexpr const char* kLegacyOwner = "DromaksMigration_1_36_0";

// Copies the legacy key into the field when it holds a value of the kind; absent and null keep the field.
void CopyValue(engine::Json& data, const char* field, const engine::Json& legacy, const char* key,
               bool wantsArray) {
  // Legacy data that is no object is treated as if every key were absent.
  const engine::Json* raw = legacy.is_object() ? engine::json::Find(legacy, key) : nullptr;
  if (!raw || raw->is_null()) return;
  if (wantsArray ? !raw->is_array() : !raw->is_object()) {
    engine::Log::Warning(std::string("[") + kLegacyOwner + "] The legacy \"" + key + "\" is no " +
                         (wantsArray ? "list" : "map") + " (" + engine::json::Write(*raw) +
                         "); it keeps its default.");
    return;
  }
  data[field] = *raw;
}

// A JSON number clamped to the 32-bit range, its fraction dropped; anything else (absent included) reads
// as 0.
std::int64_t IntegerOf(const engine::Json& card, const char* key) {
  const engine::Json* value = card.is_object() ? engine::json::Find(card, key) : nullptr;
  if (!value || !value->is_number()) return 0;
  // Clamped before the cast, since casting a double that is out of range is undefined. 2.9 reads
  // as 2 and 1e12 as INT32_MAX.
  const double number =
      std::clamp(value->get<double>(), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
  return static_cast<std::int64_t>(number);
}

}  // namespace

ModelType DromaksMigration_1_36_0::DataType() const {
  return ModelType::Of<DromaksModel>();
}

engine::Json DromaksMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  CopyValue(data, "DromakCards", legacyData, "dromakCards", true);
  // The legacy key is spelled "Distinct".
  CopyValue(data, "DistrictStartDromakCards", legacyData, "DistinctStartDromakCards", false);
  CopyValue(data, "GangPreset", legacyData, "gangPreset", true);
  return data;
}

ModelType DromaksMigration_1_43_0::DataType() const {
  return ModelType::Of<DromaksModel>();
}

engine::Json DromaksMigration_1_43_0::Migrate(engine::Json data, IJsonStorageDataProvider&) {
  // Sums are kept in 64 bits: a count of INT32_MAX alone gives more than 21 billion shards, which
  // is cut to INT32_MAX only when written.
  std::map<std::int64_t, std::int64_t> shards;
  const engine::Json* cards = data.is_object() ? engine::json::Find(data, "DromakCards") : nullptr;
  if (cards && cards->is_array()) {
    for (const engine::Json& card : *cards) {
      // The first copy is the character itself. A count of 4 gives 3 extra copies and 30 shards; a
      // count of 1, 0 or none gives nothing and adds no entry.
      const std::int64_t extra = std::max<std::int64_t>(IntegerOf(card, "count") - 1, 0);
      if (extra >= 1) shards[IntegerOf(card, "ID")] += extra * ShardsPerCopy;
    }
  }
  engine::Json result = engine::Json::object();
  for (const auto& [id, amount] : shards)
    result[std::to_string(id)] = std::min<std::int64_t>(amount, INT32_MAX);
  // Must be taken before the result is moved into the data.
  const bool produced = !result.empty();
  data["DromakShards"] = std::move(result);
  data["ShardsOverflowPending"] = produced;
  return data;
}
