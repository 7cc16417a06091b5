#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/Json.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the timed events of the legacy single-file save, which kept them under "TimeEvents" too.
class TimeProviderMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  // An absent or empty "TimeEvents" of the legacy save gives an empty one.
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};

// Saves before 1.40.0 kept each event's "TimeLeft" and "Expired" beside its start and duration; both are
// runtime state now and go. A "TimeEvents" that is not an object becomes an empty one.
class TimeProviderMigration_1_40_0 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 40, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};
