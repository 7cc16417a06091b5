/*
 * Runs a small table of key pairs through LegacyContainers::Copy, one pair per map, and returns
 * the same JSON with every other member untouched.
 */
#include "worldmap/districts/MapsBalanceMigrations.h"

#include "engine/json/Json.h"
#include "worldmap/districts/LegacyContainers.h"
#include "worldmap/districts/MapsBalanceModel.h"

ModelType MapsBalanceMigration_1_36_0::DataType() const {
  return ModelType::Of<MapsBalanceModel>();
}

engine::Json MapsBalanceMigration_1_36_0::Migrate(engine::Json current, const engine::Json& legacy) {
  struct Map {
    const char* model;
    const char* legacy;
  };
  static constexpr Map kMaps[] = {
      {"TotalRubsPerMap", "totalRubsPerMap"},
      {"LastBalancePerMap", "lastBalancePerMap"},
      {"LastAuthorityPerMap", "lastAuthorityPerMap"},
  };
  for (const Map& map : kMaps) {
    // The result is not needed: a map that was not copied keeps what current already held, and the
    // next pair is tried all the same.
    LegacyContainers::Copy(current, map.model, legacy, map.legacy, LegacyContainers::Shape::Object,
                           "MapsBalanceMigration_1_36_0");
  }
  return current;
}
