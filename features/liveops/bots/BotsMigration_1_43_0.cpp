/*
 * Fills in the EventId of saved bots from two other saves. Migrate first builds a map from bot id
 * to event id, reading the league's save and then the rat race's, and then walks the bots once and
 * writes the result into each. The other saves are only read, through copies.
 */
#include "features/liveops/bots/BotsMigration_1_43_0.h"

#include <map>
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "features/liveops/bots/BotsModel.h"
#include "features/liveops/ratrace/RatRaceModel.h"
#include "features/streetking/StreetKingEventModel.h"

namespace {

// Later calls overwrite earlier ones, so the caller's order decides which event wins. Entries that
// are not strings are skipped.
void MapIds(const engine::Json& ids, const std::string& eventId, std::map<std::string, std::string>& eventByBot) {
  for (const engine::Json& id : ids)
    if (id.is_string()) eventByBot[id.get<std::string>()] = eventId;
}

}  // namespace

ModelType BotsMigration_1_43_0::DataType() const { return ModelType::Of<BotsModel>(); }

engine::Json BotsMigration_1_43_0::Migrate(engine::Json data, IJsonStorageDataProvider& provider) {
  if (!data.is_object()) return data;
  const auto bots = data.find("ActiveBotsById");
  // The iterator points into data itself, so the edits in the last loop land in the value that is
  // returned.
  if (bots == data.end() || !bots->is_object() || bots->empty()) return data;

  std::map<std::string, std::string> eventByBot;
  if (provider.ContainsModel<StreetKingEventModel>()) {
    const std::optional<engine::Json> league = provider.GetJsonDataCopy<StreetKingEventModel>();
    if (league && league->is_object()) {
      const auto active = league->find("ActiveEventId");
      const auto ids = league->find("BotIds");
      // A league without a running event adds nothing, so its bots end with "" unless a race lists
      // them.
      if (active != league->end() && active->is_string() && !active->get<std::string>().empty() &&
          ids != league->end() && ids->is_array())
        MapIds(*ids, active->get<std::string>(), eventByBot);
    }
  }
  // Must come after the league: a bot listed by league event "a" and by race run "b" ends with
  // "b".
  if (provider.ContainsModel<RatRaceModel>()) {
    const std::optional<engine::Json> race = provider.GetJsonDataCopy<RatRaceModel>();
    if (race && race->is_object()) {
      const auto events = race->find("EventsById");
      if (events != race->end() && events->is_object())
        for (const auto& entry : events->items()) {
          const engine::Json& run = entry.value();
          if (!run.is_object()) continue;
          const auto ids = run.find("BotIds");
          if (ids != run.end() && ids->is_array()) MapIds(*ids, entry.key(), eventByBot);
        }
    }
  }
  for (auto& entry : bots->items()) {
    engine::Json& bot = entry.value();
    if (!bot.is_object()) continue;
    const auto mapped = eventByBot.find(entry.key());
    // Overwrites any EventId already present, and writes "" rather than leaving the field out.
    bot["EventId"] = mapped == eventByBot.end() ? std::string() : mapped->second;
  }
  return data;
}
