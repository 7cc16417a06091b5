/*
 * Carries three fields of the legacy save over into the model's JSON under the same names. Dates
 * are parsed and written again in the serializer's form, and the count is read through
 * LegacySaveValues. Each field falls back on its own, so one bad value does not cost the others.
 */
#include "features/minigames/MinigameTicketsStorageMigration_1_36_0.h"

#include <string>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "engine/serialization/Node.h"
#include "engine/time/DateTimeParse.h"
#include "features/minigames/MinigameTicketsStorageModel.h"
#include "platform/LegacySaveValues.h"

namespace {

constexpr const char* kMigrationName = "MinigameTicketsStorageMigration_1_36_0";

engine::Json DateJson(engine::DateTime value) {
  engine::Json out;
  // The date goes through the serializer's own writer, so its form is not spelled out a second
  // time here.
  engine::json::TreeOutput tree(out);
  engine::serialization::node::WriteDate(tree, value);
  return out;
}

// The legacy date of `key`, or the minimum date when it is missing or no date.
engine::Json LegacyDate(const engine::Json& legacy, const char* key) {
  const engine::Json* value = legacy.is_object() ? engine::json::Find(legacy, key) : nullptr;
  // Parsed with the invariant culture, so the device's locale does not change the result.
  if (value && value->is_string())
    if (auto parsed = engine::TryParseDateTime(value->get<std::string>(), engine::CultureInfo::Invariant()))
      return DateJson(*parsed);
  // A missing or null value is an ordinary unset date and stays silent; another type or an
  // unparsable string is logged.
  if (value && !value->is_null())
    engine::Log::Warning(std::string("[") + kMigrationName + "] The legacy \"" + key + "\" is no date (" +
                         engine::json::Write(*value) + "); it is left unset.");
  return DateJson(engine::DateTime::MinValue());
}

}  // namespace

ModelType MinigameTicketsStorageMigration_1_36_0::DataType() const {
  return ModelType::Of<MinigameTicketsStorageModel>();
}

engine::Json MinigameTicketsStorageMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  data["LastTicketClaimTime"] = LegacyDate(legacyData, "LastTicketClaimTime");
  data["LastAdWatchResetDate"] = LegacyDate(legacyData, "LastAdWatchResetDate");
  engine::Json count(0);
  // The key is looked up first, so a save without it keeps the 0 and skips the reader.
  if (legacyData.is_object() && engine::json::Find(legacyData, "MinigameTicketsAdWatchedToday"))
    if (auto value = LegacySaveValues::Read(legacyData, "MinigameTicketsAdWatchedToday",
                                            LegacySaveValues::Kind::Integer, kMigrationName))
      count = *value;
  data["MinigameTicketsAdWatchedToday"] = count;
  return data;
}
