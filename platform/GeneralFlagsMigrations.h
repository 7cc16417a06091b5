#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the three flags the legacy single-file save kept: "hasLeftReview", "_isFirstEntrance" and
// "answeredCloudSaveDialog". An absent key gives the new model's value; so does one that reads as no
// boolean, with a warning, since a damaged flag must not cost the player the whole import.
class GeneralFlagsMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
