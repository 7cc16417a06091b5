#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the roster of the legacy single-file save: "dromakCards", "DistinctStartDromakCards" and
// "gangPreset" into DromakCards, DistrictStartDromakCards and GangPreset. A key that is missing or null
// keeps the new model's value; one of the wrong kind keeps it too, with a warning.
class DromaksMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};

// Turns duplicate copies into own shards: every card with count above 1 gives 10 shards per extra copy
// to its id (cards of one id add up). "DromakShards" is replaced by the result, and
// "ShardsOverflowPending" is set exactly when some card gave shards. The counts stay as they are.
// Registered by the shards feature's installer only, so that a build without shards keeps its counts.
class DromaksMigration_1_43_0 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  static constexpr int ShardsPerCopy = 10;

  engine::Version ToVersion() const override { return engine::Version(1, 43, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};
