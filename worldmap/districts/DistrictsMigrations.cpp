/*
 * Carries the old save's district progress over into the JSON of a new DistrictsModel. The two
 * containers are copied by shape, the four plain values through a table of key pairs, and whatever
 * is not named here, such as TargetHeroTile, stays as it came in.
 */
#include "worldmap/districts/DistrictsMigrations.h"

#include "engine/json/Json.h"
#include "platform/LegacySaveValues.h"
#include "worldmap/districts/DistrictsModel.h"
#include "worldmap/districts/LegacyContainers.h"

namespace {

constexpr const char* kOwner = "DistrictsMigration_1_36_0";

}  // namespace

ModelType DistrictsMigration_1_36_0::DataType() const {
  return ModelType::Of<DistrictsModel>();
}

engine::Json DistrictsMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  using LegacyContainers::Shape;
  using LegacySaveValues::Kind;
  LegacyContainers::Copy(current, "HeroTile", legacy, "heroTile", Shape::Object, kOwner);
  LegacyContainers::Copy(current, "UnlockedDistricts", legacy, "_unlockedDistincts", Shape::Array, kOwner);
  struct Value {
    const char* model;
    const char* legacy;
    Kind kind;
  };
  // New key, old key, expected kind: a legacy "mapIndex" of 3 ends up as "DistrictIndex" 3. A
  // further plain value needs only a row here.
  static constexpr Value kValues[] = {
      {"DistrictIndex", "mapIndex", Kind::Integer},
      {"LastUnlockedDistrict", "lastUnlockedMap", Kind::Integer},
      {"ReadyEnterNewDistinct", "ReadyEnterNewDistinct", Kind::Boolean},
      {"ReadyToStartBossFight", "ReadyToStartBossFight", Kind::Boolean},
  };
  for (const Value& value : kValues) {
    if (auto read = LegacySaveValues::Read(legacy, value.legacy, value.kind, kOwner))
      current[value.model] = std::move(*read);
  }
  return current;
}
