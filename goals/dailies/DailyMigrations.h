#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/IPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the daily tasks of the legacy single-file save: its "dailiesData" object (inline or as text) gives
// the last reset and the tasks "D01" to "D30", each with its typed progress record. A save without that
// object, or without its "dailies" list, keeps the model's defaults.
class DailyMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json model, const engine::Json& legacy) override;

  // The progress record type of a legacy task id; null for an id outside "D01" to "D30".
  static const std::type_info* LegacyGoalType(std::string_view dailyId);
};

// Drops the old members and empties the Common and Weekly tasks with their reset times, so they are drawn
// anew at the next start; the Seasonal tasks and their event id stay.
class DailyMigration_1_38_0 final : public IPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 38, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, IJsonStorageDataProvider& provider) override;
};
