/*
 * Carries statistics and play-time data through two save formats. The 1_36_0 steps build the new
 * JSON from the legacy save, with counters and dates side by side in Stats and the dates as
 * seconds since 2020. The 1_39_0 statistics step moves those dates into DateStats and adds the
 * last opening and the total play time from the time-tracking model. The other 1_39_0 step erases
 * these keys from that model, so the statistics step has to read them before they are gone.
 */
#include "player/PlayerStatsMigrations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/VezaUtils.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Convert.h"
#include "engine/json/Json.h"
#include "engine/json/JsonOutput.h"
#include "engine/serialization/Node.h"
#include "engine/time/DateTimeParse.h"
#include "platform/LegacySaveValues.h"
#include "player/PlayerStatsMigrationLegacyDate.h"
#include "player/PlayerStatsModel.h"
#include "player/PlayerTimeTrackingModel.h"

namespace {

constexpr const char* kStatsOwner = "PlayerStatsMigration_1_36_0";
constexpr const char* kDatesOwner = "PlayerStatsMigration_1_39_0";

void WarnAs(const char* owner, const std::string& what) {
  engine::Log::Warning("[" + std::string(owner) + "] " + what);
}

// One entry of the Stats array, such as {"Key": "TotalLaps", "Value": 12}; the 1_39_0 step looks
// entries up by these two names.
engine::Json StatPair(const char* key, engine::Json value) {
  engine::Json pair = engine::Json::object();
  pair["Key"] = key;
  pair["Value"] = std::move(value);
  return pair;
}

// Null stands both for a missing key and for a legacy save that is no object, so callers need a
// single check.
const engine::Json* LegacyMember(const engine::Json& legacy, const char* key) {
  return legacy.is_object() ? engine::json::Find(legacy, key) : nullptr;
}

// A mandatory integer: 0 with a warning when it is missing or no 32-bit integer.
engine::Json MandatoryInt(const engine::Json& legacy, const char* key) {
  // A missing key is handled apart, so that its warning differs from the one for a value of the
  // wrong kind.
  if (!LegacyMember(legacy, key)) {
    WarnAs(kStatsOwner, std::string("The legacy save has no \"") + key + "\"; it stays 0.");
    return engine::Json(0);
  }
  if (auto value = LegacySaveValues::Read(legacy, key, LegacySaveValues::Kind::Integer, kStatsOwner))
    return std::move(*value);
  return engine::Json(0);
}

// A stored date read as the saves read dates; nothing when it is no date.
std::optional<engine::DateTime> ReadLegacyDate(const engine::Json& value) {
  // Sorted out first, so the result does not depend on how the conversion treats null.
  if (value.is_null()) return std::nullopt;
  try {
    // Bad input is reported by an exception; caught here, one unreadable date does not end the
    // whole migration.
    return engine::json::ToDateTime(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// No date is replaced by the legacy start, whose distance from itself is 0 seconds.
std::int32_t LegacyDate(std::optional<engine::DateTime> date) {
  return PlayerStatsMigrationLegacyDate::ToInt(date.value_or(PlayerStatsMigrationLegacyDate::MinValue()));
}

// A mandatory date: the legacy start (0) with a warning when it is missing or no date.
std::int32_t MandatoryDate(const engine::Json& legacy, const char* key) {
  const engine::Json* value = LegacyMember(legacy, key);
  if (!value) {
    WarnAs(kStatsOwner, std::string("The legacy save has no \"") + key + "\"; it stays 0.");
    return 0;
  }
  const std::optional<engine::DateTime> date = ReadLegacyDate(*value);
  // Only warns; the empty date then becomes 0 in LegacyDate.
  if (!date)
    WarnAs(kStatsOwner, std::string("The legacy \"") + key + "\" is no date (" + engine::json::Write(*value) +
                            "); it stays 0.");
  return LegacyDate(date);
}

// The feedback date was stored as text of the device's culture; text that reads in none is the legacy start.
std::int32_t FeedbackDate(const engine::Json& legacy) {
  const char* key = "lastTimeFeedbackSent";
  const engine::Json* value = LegacyMember(legacy, key);
  if (!value) {
    WarnAs(kStatsOwner, std::string("The legacy save has no \"") + key + "\"; it stays 0.");
    return 0;
  }
  engine::DateTime parsed;
  // Text that does not parse falls through to 0 without a warning, since the warning below is for
  // values that are no text.
  if (value->is_string() && VezaUtils::TryParseDateTime(value->get<std::string>(), parsed, true))
    return PlayerStatsMigrationLegacyDate::ToInt(parsed);
  if (!value->is_string())
    WarnAs(kStatsOwner, std::string("The legacy \"") + key + "\" is no text (" + engine::json::Write(*value) +
                            "); it stays 0.");
  return 0;
}

// Lets the serialization's own date writer fill the JSON, so a migrated date has the form that
// writer gives to dates.
engine::Json StatDateJson(engine::DateTime value) {
  engine::Json out;
  engine::json::TreeOutput tree(out);
  engine::serialization::node::WriteDate(tree, value);
  return out;
}

// The Stats keys whose integers are second counts. They must match the names 1_36_0 writes: a date
// key missing here would stay in Stats as a bare number.
bool IsDateKey(const std::string& key) {
  return key == "FirstTimeOpenUtc" || key == "LastTimeOpen" || key == "LastFeedbackSent";
}

// The total play time in whole seconds: 0 when the text does not read as a duration or is not positive.
std::int32_t PlayTimeSeconds(const engine::Json& value) {
  if (!value.is_string()) return 0;
  // The invariant culture keeps the reading independent of the device's language settings.
  const std::optional<engine::TimeSpan> span =
      engine::TryParseTimeSpan(value.get<std::string>(), engine::CultureInfo::Invariant());
  if (!span || span->Ticks() <= 0) return 0;
  const std::int64_t seconds = span->Ticks() / engine::TicksPerSecond;
  // The span is positive here, so only the upper bound needs a cap. 01:30:00.9 gives 5400, as the
  // fraction is dropped.
  return static_cast<std::int32_t>(std::min<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

ModelType PlayerStatsMigration_1_36_0::DataType() const { return ModelType::Of<PlayerStatsModel>(); }

engine::Json PlayerStatsMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  // Built from nothing; it replaces any Stats that `data` already holds.
  engine::Json stats = engine::Json::array();
  for (const auto& [name, key] : {std::pair{"GameEntersCount", "gameEntersCount"},
                                  std::pair{"HomeEntersCount", "homeEntersCount"}, std::pair{"TotalLaps", "totalLaps"},
                                  std::pair{"TotalDiceRolls", "totalDiceRolls"}, std::pair{"Experience", "experience"}})
    stats.push_back(StatPair(name, MandatoryInt(legacyData, key)));
  stats.push_back(StatPair("LastTimeOpen", MandatoryDate(legacyData, "lastTimeOpen")));
  stats.push_back(StatPair("LastFeedbackSent", FeedbackDate(legacyData)));
  if (const engine::Json* first = LegacyMember(legacyData, "firstTimeOpenUTC")) {
    // An unreadable first opening is left out: the storage then takes the first start of this build.
    if (const std::optional<engine::DateTime> date = ReadLegacyDate(*first))
      stats.push_back(StatPair("FirstTimeOpenUtc", LegacyDate(date)));
    else
      WarnAs(kStatsOwner, "The legacy \"firstTimeOpenUTC\" is no date (" + engine::json::Write(*first) +
                              "); it is left out.");
  }
  // Each pair is the new name, then the legacy key. The keys must stay exactly as the old save
  // spells them, even where they differ from the new name.
  for (const auto& [name, key] : {std::pair{"DicesSpendLastSession", "DicesSpendLastSession"},
                                  std::pair{"DicesEarnedLastSession", "DicesErnedLastSession"},
                                  std::pair{"LastSessionDices", "lastSessionDices"},
                                  std::pair{"LastSessionTickets", "LastSessionTickets"}}) {
    // Optional counters: when nothing can be read no entry is added, whereas the mandatory ones
    // above are entered as 0.
    if (auto value = LegacySaveValues::Read(legacyData, key, LegacySaveValues::Kind::Integer, kStatsOwner))
      stats.push_back(StatPair(name, std::move(*value)));
  }
  // Members can be set by name only on an object, so any other content is discarded first.
  if (!data.is_object()) data = engine::Json::object();
  data["Stats"] = std::move(stats);
  return data;
}

ModelType PlayerTimeTrackingMigration_1_36_0::DataType() const {
  return ModelType::Of<PlayerTimeTrackingModel>();
}

engine::Json PlayerTimeTrackingMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  const engine::Json* legacy = LegacyMember(legacyData, "PlayerTimeTrackingModel");
  // Without a usable legacy block the new model keeps what it has.
  if (!legacy || !legacy->is_object()) return data;
  if (!data.is_object()) data = engine::Json::object();
  for (const char* key : {"LastOpenedTime", "LastClosedTime", "TotalTimeInGame"}) {
    const engine::Json* value = engine::json::Find(*legacy, key);
    // A key the block lacks is written as null, which also overwrites a value already in `data`.
    data[key] = value ? *value : engine::Json(nullptr);
  }
  return data;
}

ModelType PlayerStatsMigration_1_39_0::DataType() const { return ModelType::Of<PlayerStatsModel>(); }

engine::Json PlayerStatsMigration_1_39_0::Migrate(engine::Json data, IJsonStorageDataProvider& provider) {
  if (!data.is_object()) data = engine::Json::object();
  const engine::Json* oldStats = engine::json::Find(data, "Stats");
  // Without a Stats array there are no dates to move. Both members are still set, so the result
  // has the new shape, and the play-time model is not read.
  if (!oldStats || !oldStats->is_array()) {
    data["Stats"] = engine::Json::array();
    data["DateStats"] = engine::Json::object();
    return data;
  }
  // Entries are gathered in a new array because `oldStats` points into `data`, which must not
  // change until the loop is done.
  engine::Json stats = engine::Json::array();
  // Dates by key in the order the keys first occurred; a repeated key keeps its place and takes the last value.
  std::vector<std::pair<std::string, engine::DateTime>> dates;
  for (const engine::Json& pair : *oldStats) {
    const engine::Json* key = pair.is_object() ? engine::json::Find(pair, "Key") : nullptr;
    // Whatever is not a date entry, malformed entries included, is passed on as it is and in its
    // old order.
    if (!key || !key->is_string() || !IsDateKey(key->get<std::string>())) {
      stats.push_back(pair);
      continue;
    }
    const std::string name = key->get<std::string>();
    const engine::Json* value = engine::json::Find(pair, "Value");
    std::int32_t seconds = 0;
    try {
      // An entry without a Value counts as 0 seconds and becomes 2020-01-01; a Value that fails to
      // convert drops the entry instead.
      seconds = value ? engine::json::ToInt32(*value) : 0;
    } catch (const std::exception&) {
      WarnAs(kDatesOwner, "The date statistic " + name + " holds no integer (" + engine::json::Write(pair) +
                              "); it is dropped.");
      continue;
    }
    const engine::DateTime date = PlayerStatsMigrationLegacyDate::FromInt(seconds);
    // A linear search is enough, as at most three different keys get this far.
    auto found = std::find_if(dates.begin(), dates.end(), [&name](const auto& d) { return d.first == name; });
    if (found != dates.end())
      found->second = date;
    else
      dates.emplace_back(name, date);
  }
  engine::Json dateStats = engine::Json::object();
  // The old LastTimeOpen continues as LastTimeClose, which frees its name for the opening time set
  // below. An entry of LastTimeOpen with 86400 ends up as a LastTimeClose of 2020-01-02.
  for (const auto& [name, date] : dates) dateStats[name == "LastTimeOpen" ? "LastTimeClose" : name] = StatDateJson(date);

  // When the save has no time-tracking model, neither the opening time nor the total is added.
  if (provider.ContainsModel<PlayerTimeTrackingModel>()) {
    if (const std::optional<engine::Json> playTime = provider.GetJsonDataCopy<PlayerTimeTrackingModel>();
        playTime && playTime->is_object()) {
      if (const engine::Json* opened = engine::json::Find(*playTime, "LastOpenedTime"))
        dateStats["LastTimeOpen"] = *opened;
      // A total that is present but unreadable is entered as 0; a missing one adds no entry.
      if (const engine::Json* total = engine::json::Find(*playTime, "TotalTimeInGame"))
        stats.push_back(StatPair("TotalTimeInGameSeconds", PlayTimeSeconds(*total)));
    }
  }
  // Replaces the array `oldStats` points to, so that pointer must not be used from here on.
  data["Stats"] = std::move(stats);
  data["DateStats"] = std::move(dateStats);
  return data;
}

ModelType PlayerTimeTrackingMigration_1_39_0::DataType() const {
  return ModelType::Of<PlayerTimeTrackingModel>();
}

engine::Json PlayerTimeTrackingMigration_1_39_0::Migrate(engine::Json data, IJsonStorageDataProvider&) {
  // Data that is no object has no keys to erase and passes through unchanged. LastClosedTime goes
  // too, although the statistics step does not take it over.
  if (data.is_object())
    for (const char* key : {"LastOpenedTime", "LastClosedTime", "TotalTimeInGame"}) data.erase(key);
  return data;
}
