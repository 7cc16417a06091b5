/*
 * Rebuilds the map of running events from JSON text nested inside the legacy save. The outer text
 * is parsed, its array is walked, and each usable element becomes a tagged entry. When the legacy
 * part is missing or malformed, the result simply has no running events, and the other fields of
 * the data pass through untouched.
 */
#include "board/events/GameEventsMigrations.h"

#include <string>

#include "board/events/GameEventsModel.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/serialization/Record.h"

namespace {

// Four price and profit subtypes share one class, so "ChangeProfit" and "ChangeSellPrice" get the
// same tag. Any other text, the empty one included, falls back to the base model's name.
std::string TypeTagFor(const std::string& subtype) {
  using namespace game_event_models;
  const char* name = GameEventModelName;
  if (subtype == "ChangeFee")
    name = ChangeFeeEventModelName;
  else if (subtype == "ChangeGoodsPrice" || subtype == "ChangeProfit" || subtype == "ChangePurchasePrice" ||
           subtype == "ChangeSellPrice")
    name = ChangeGoodsPriceEventModelName;
  return std::string(name) + ", " + std::string(engine::serialization::kGameModule);
}

// The property name an id gives: its text as the legacy save wrote it.
std::string KeyOf(const engine::Json& id) {
  // The number 7 and the string "7" both give the key 7. Writing a string id as JSON would put
  // quotes into the key.
  return id.is_string() ? id.get<std::string>() : engine::json::Write(id);
}

}  // namespace

ModelType GameEventsMigration_1_36_0::DataType() const { return ModelType::Of<GameEventsModel>(); }

engine::Json GameEventsMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  // Set before the early returns, so each of them hands back an empty map instead of what the data
  // held before.
  data["ActiveEvents"] = engine::Json::object();
  const engine::Json* text = legacyData.is_object() ? engine::json::Find(legacyData, "eventsData") : nullptr;
  if (!text || !text->is_string()) return data;
  engine::Json inner;
  try {
    inner = engine::json::Parse(text->get<std::string>());
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("[GameEventsMigration_1_36_0] The legacy \"eventsData\" is no JSON: ") +
                         error.what());
    return data;
  }
  const engine::Json* events = inner.is_object() ? engine::json::Find(inner, "game_events") : nullptr;
  if (!events || !events->is_array()) return data;
  engine::Json active = engine::Json::object();
  for (const engine::Json& element : *events) {
    if (!element.is_object()) continue;
    const engine::Json* id = engine::json::Find(element, "eventID");
    const engine::Json* subtype = engine::json::Find(element, "eventSubtype");
    if (!id || !subtype) continue;
    engine::Json entry = engine::Json::object();
    // A subtype that is present but not a string still yields an entry, tagged with the base
    // class.
    entry["$type"] = TypeTagFor(subtype->is_string() ? subtype->get<std::string>() : std::string());
    entry["EventID"] = *id;
    entry["EventSubtype"] = *subtype;
    const engine::Json* laps = engine::json::Find(element, "lapCount");
    entry["LapCount"] = laps ? *laps : engine::Json();
    // The amount is copied only when present, while LapCount is always written, with a default
    // Json value if the element had none.
    if (const engine::Json* amount = engine::json::Find(element, "amount")) entry["Amount"] = *amount;
    active[KeyOf(*id)] = std::move(entry);
  }
  data["ActiveEvents"] = std::move(active);
  return data;
}
