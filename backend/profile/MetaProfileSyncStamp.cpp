/*
 * Builds a text stamp from the statistics model: the ticks of the last close, a colon, then the
 * ticks of the first session's start. FromModels finds the model and passes it to FromModel, which
 * gets both numbers from ToTicks.
 */
#include "backend/profile/MetaProfileSyncStamp.h"

#include <exception>

#include "backend/profile/MetaProfileStatsReader.h"
#include "engine/json/Convert.h"
#include "engine/json/Json.h"

std::optional<std::string> MetaProfileSyncStamp::FromModels(const engine::Json& models) {
  const engine::Json* stats = MetaProfileStatsReader::Find(models);
  return stats ? FromModel(*stats) : std::nullopt;
}

std::optional<std::string> MetaProfileSyncStamp::FromModel(const engine::Json& model) {
  if (!MetaProfileStatsReader::IsStatsModel(model)) return std::nullopt;
  try {
    const engine::Json* dates = engine::json::Find(model, "DateStats");
    const engine::Json* lastClose =
        dates && dates->is_object() ? engine::json::Find(*dates, "LastTimeClose") : nullptr;
    const engine::Json* sessions = MetaProfileStatsReader::GetArray(engine::json::Find(model, "Sessions"));
    const engine::Json* firstStart = nullptr;
    if (sessions && !sessions->empty() && (*sessions)[0].is_object())
      firstStart = engine::json::Find((*sessions)[0], "Start");
    // Absent dates still give a stamp: no close time and no sessions yield "0:0". Empty is left
    // for a model of another kind or a conversion that throws.
    return std::to_string(ToTicks(lastClose)) + ":" + std::to_string(ToTicks(firstStart));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::int64_t MetaProfileSyncStamp::ToTicks(const engine::Json* token) {
  if (!token || token->is_null()) return 0;
  // Converting to UTC first gives one instant the same ticks whatever offset it was written with.
  return engine::json::ToDateTime(*token).ToUniversalTime().Ticks();
}
