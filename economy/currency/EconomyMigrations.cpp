/*
 * Rewrites the balance fields of a new-model JSON from a legacy save and returns it. The carry is
 * written first, then the whole wallet, then the energy entry inside that wallet. A missing or
 * misshapen wallet or energy number is logged and its step skipped, so one bad field doesn't stop
 * the others.
 */
#include "economy/currency/EconomyMigrations.h"

#include <string>

#include "economy/currency/EconomyModel.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/numeric/Math.h"
#include "platform/LegacySaveValues.h"

namespace {

constexpr const char* kOwner = "EconomyMigration_1_36_0";

void WarnMissing(const std::string& what) {
  engine::Log::Warning(std::string("[") + kOwner + "] The legacy save has no " + what +
                       "; the new model's value is kept.");
}

// A legacy number as a whole number, halves to even; absent when it is missing or no number.
std::optional<std::int32_t> WholeNumber(const engine::Json& legacy, const char* key) {
  // A fraction is rounded, not cut: 2.5 gives 2 and 3.5 gives 4.
  const auto value = LegacySaveValues::Read(legacy, key, LegacySaveValues::Kind::Number, kOwner);
  if (!value) return std::nullopt;
  return engine::Math::ToInt32(value->get<double>());
}

}  // namespace

ModelType EconomyMigration_1_36_0::DataType() const {
  return ModelType::Of<EconomyModel>();
}

engine::Json EconomyMigration_1_36_0::Migrate(engine::Json data, const engine::Json& legacyData) {
  // Written in every case: a legacy save without the number gives 0.
  data["EnergyCarrySeconds"] = WholeNumber(legacyData, "energyCarrySeconds").value_or(0);

  const engine::Json* currencies =
      legacyData.is_object() ? engine::json::Find(legacyData, "currencies") : nullptr;
  const engine::Json* dict =
      currencies && currencies->is_object() ? engine::json::Find(*currencies, "dict") : nullptr;
  if (!currencies || !currencies->is_object()) {
    WarnMissing("\"currencies\" object");
  } else if (!dict || !dict->is_object()) {
    WarnMissing("\"currencies\".\"dict\" object");
  } else {
    // This replaces the wallet as a whole, so it has to come before the energy entry is written;
    // the other way round, the copy would discard that entry.
    data["Currencies"] = *currencies;
  }

  const auto energy = WholeNumber(legacyData, "energy");
  if (!energy) {
    WarnMissing("\"energy\" number");
    return data;
  }
  engine::Json& entries = data["Currencies"]["dict"];
  // The wallet may have been skipped above, so the dictionary is made an object before a key is
  // put in it.
  if (!entries.is_object()) entries = engine::Json::object();
  // Replaces an Energy entry that came with the copied wallet: the separate legacy number wins.
  entries["Energy"] = engine::Json{{"type", 5}, {"amount", *energy}};
  return data;
}
