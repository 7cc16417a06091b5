#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the settings the legacy single-file save kept under "userSettings". A missing member, or one
// of the wrong kind (with a warning), keeps the new model's value; the notification permission is not
// imported.
class UserSettingsMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
