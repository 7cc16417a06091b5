#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

class AchievementsMigration {
 public:
  // Imports the achievements of the legacy single-file save: each element of "achievementsData"/
  // "achievements" whose id is one of the 48 known ones becomes an entry with its typed progress record and
  // its state as the legacy save had it. An element that cannot be read (no id, a goal that is no object)
  // is dropped with a warning; a save without "achievementsData" keeps the model's defaults.
  class AchievementsMigration_1_36_0 final : public ILegacyPlayerDataMigration {
   public:
    using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

    engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
    ModelType DataType() const override;
    engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;

    // The progress record type of a legacy id, compared whole and with exact case; null for any other id.
    static const std::type_info* GoalType(std::string_view id);
  };
};
