#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the per-district balances from the legacy single-file save: "totalRubsPerMap",
// "lastBalancePerMap" and "lastAuthorityPerMap". A key that is absent, or holds no object (with a warning),
// keeps the new model's map.
class MapsBalanceMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
