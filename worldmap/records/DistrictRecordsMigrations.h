#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports one kind of per-district records from the legacy single-file save: each entry of its
// "mapsSaveData" object becomes the district record under the same key, its keys renamed by the kind's
// table, in the table's order. A key that is missing or null in the old district is left out, so the
// record keeps its default (an empty list or map, zero amounts); the lap count reads as 0. A legacy save
// without a "mapsSaveData" object leaves the records empty, with a warning.
class DistrictRecordsLegacyMigration : public ILegacyPlayerDataMigration {
 public:
  // The new key and the old key it is copied from.
  using KeyPair = std::pair<std::string_view, std::string_view>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;

 protected:
  DistrictRecordsLegacyMigration(std::string_view owner, std::initializer_list<KeyPair> keys)
      : _owner(owner), _keys(keys) {}

 private:
  std::string_view _owner;
  std::vector<KeyPair> _keys;
};

#define DROMAK_DISTRICT_RECORDS_MIGRATION(Name)                              \
  class Name final : public DistrictRecordsLegacyMigration {               \
   public:                                                                 \
    using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>; \
    Name();                                                                \
    ModelType DataType() const override;                                   \
  };

DROMAK_DISTRICT_RECORDS_MIGRATION(DistrictsBattleMigration_1_36_0)
DROMAK_DISTRICT_RECORDS_MIGRATION(DistrictsCompletedMigration_1_36_0)
DROMAK_DISTRICT_RECORDS_MIGRATION(DistrictsEconomyMigration_1_36_0)
DROMAK_DISTRICT_RECORDS_MIGRATION(DistrictsGoodsMigration_1_36_0)
DROMAK_DISTRICT_RECORDS_MIGRATION(DistrictsDromakMigration_1_36_0)
DROMAK_DISTRICT_RECORDS_MIGRATION(DistrictsStatsMigration_1_36_0)
DROMAK_DISTRICT_RECORDS_MIGRATION(DistrictsTileMigration_1_36_0)

#undef DROMAK_DISTRICT_RECORDS_MIGRATION
