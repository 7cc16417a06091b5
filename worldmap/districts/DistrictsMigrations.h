#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the district progress from the legacy single-file save: "heroTile", "mapIndex",
// "lastUnlockedMap", "_unlockedDistincts", "ReadyEnterNewDistinct" and "ReadyToStartBossFight". A key that
// is absent, or holds a value of the wrong kind (with a warning), keeps the new model's value, so an old
// save without "heroTile" puts the hero on the first tile and the first district stays unlocked.
class DistrictsMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
