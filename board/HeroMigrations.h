#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the hero of the legacy single-file save: "heroCharacter", "heroName", "customName" and
// "heroAvatar" into HeroCharacter, HeroName, IsCustomName and HeroAvatar. A key that is missing, null or
// of the wrong kind keeps the new model's value for its field, with a warning; the others are copied.
class HeroMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};
