#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the fight values of the legacy single-file save: "bossfightPower", "nextMobPower" and
// "lostFightsStreak" as they stand, and "nextLapCount" from "defenceData" (an object, or a text holding
// one; 0 without the key). A missing or unreadable value keeps the new model's default with a warning, so
// a damaged legacy entry never makes the model unreadable.
class FightMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
