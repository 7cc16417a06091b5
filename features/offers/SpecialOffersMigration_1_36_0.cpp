/*
 * Turns the legacy save's special-offer values into the JSON fields of the new model. Migrate
 * fills four keys through small helpers, and each helper answers a default when its legacy value
 * is absent or unusable, so one bad value does not spoil the others.
 */
#include "features/offers/SpecialOffersMigration_1_36_0.h"

#include <string>

#include "core/VezaUtils.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/serialization/Node.h"
#include "features/offers/SpecialOffersModel.h"
#include "platform/LegacySaveValues.h"

namespace special_offers_migration {

constexpr const char* kOwner = "SpecialOffersMigration_1_36_0";

// Folds three cases into null: a legacy save that is no object, a missing key and a JSON null.
const engine::Json* Member(const engine::Json& legacy, const char* key) {
  const engine::Json* value = legacy.is_object() ? engine::json::Find(legacy, key) : nullptr;
  return value && !value->is_null() ? value : nullptr;
}

// Numbers and booleans never count as empty, so they go on to the list check in SpecialOffers and
// get logged there.
bool IsEmptyToken(const engine::Json& value) {
  return value.is_null() || ((value.is_array() || value.is_object() || value.is_string()) && value.empty());
}

engine::Json SpecialOffers(const engine::Json& legacy) {
  const engine::Json* value = Member(legacy, "specialOffers");
  if (!value || IsEmptyToken(*value)) return engine::Json::array();
  // Only a list reads as the model's offers; anything else would leave the whole model unreadable.
  if (!value->is_array()) {
    engine::Log::Warning(std::string("[") + kOwner + "] The legacy \"specialOffers\" is no list (" +
                         engine::json::Write(*value) + "); no offer is imported.");
    return engine::Json::array();
  }
  return *value;
}

// An absent key gives the fallback without asking the reader; a value the reader can't turn into
// the wanted kind gives it as well.
engine::Json ReadOr(const engine::Json& legacy, const char* key, LegacySaveValues::Kind kind, engine::Json fallback) {
  if (!Member(legacy, key)) return fallback;
  if (auto value = LegacySaveValues::Read(legacy, key, kind, kOwner)) return *value;
  return fallback;
}

// Writing through the serialization node keeps the date in the engine's own format instead of one
// spelled out here.
engine::Json DateJson(engine::DateTime value) {
  engine::Json out;
  engine::json::TreeOutput tree(out);
  engine::serialization::node::WriteDate(tree, value);
  return out;
}

engine::Json LastNotEnoughOffer(const engine::Json& legacy) {
  engine::DateTime parsed = engine::DateTime::MinValue();
  const engine::Json* value = Member(legacy, "lastNotEnoughOffer");
  if (value && value->is_string() && VezaUtils::TryParseDateTime(value->get<std::string>(), parsed, true))
    return DateJson(parsed);
  // Names the earliest date again rather than returning parsed, so nothing a failed parse may have
  // left there gets out.
  return DateJson(engine::DateTime::MinValue());
}

}  // namespace special_offers_migration

ModelType SpecialOffersMigration_1_36_0::DataType() const { return ModelType::Of<SpecialOffersModel>(); }

// The keys written must equal the field names recorded in SpecialOffersModel. Other keys already
// in data, such as a version, pass through untouched.
engine::Json SpecialOffersMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  namespace m = special_offers_migration;
  data["SpecialOffers"] = m::SpecialOffers(legacyData);
  data["NotEnoughOfferStreak"] =
      m::ReadOr(legacyData, "notEnoughOfferStreak", LegacySaveValues::Kind::Integer, engine::Json(0));
  // The legacy key has to stay spelled exactly like this: a miss would import false, and
  // StarterPackController would then offer the pack a second time.
  data["IsStarterPackOffered"] =
      m::ReadOr(legacyData, "_isStarterPackOferred", LegacySaveValues::Kind::Boolean, engine::Json(false));
  data["LastNotEnoughOffer"] = m::LastNotEnoughOffer(legacyData);
  return data;
}
