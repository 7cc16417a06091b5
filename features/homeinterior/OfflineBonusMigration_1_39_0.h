#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Drops the exit time older offline bonus saves kept ("LastExitTime"); the time away now comes from the
// play-time tracker. Every other key stays.
class OfflineBonusMigration_1_39_0 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 39, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};
