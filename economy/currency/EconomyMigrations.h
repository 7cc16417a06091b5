#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the balances of the legacy single-file save: its "currencies" container as it stands, its
// "energy" as the Energy entry and its "energyCarrySeconds", both as whole numbers (halves to even).
// A legacy save without "currencies", without its "dict" or without "energy" keeps the new model's
// value for what is missing, with a warning: a damaged wallet must not cost the player the whole import.
class EconomyMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};
