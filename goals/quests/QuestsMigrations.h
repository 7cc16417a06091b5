#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// The quest save's migrations.
class QuestsMigrations {
 public:
  // Imports the quests of the legacy single-file save: each legacy entry of "questsData"/"quests" whose id
  // the two built-in tables know becomes a record whose goal and trigger carry their typed progress
  // records. A damaged legacy part never stops the import: a missing or unreadable document gives no
  // quests, and an entry without its state, goal or trigger is dropped, each with a warning.
  class QuestsMigration_1_36_0 final : public ILegacyPlayerDataMigration {
   public:
    using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

    engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
    ModelType DataType() const override;
    engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;

    // The progress record type of a legacy quest's goal, and its saved full name; false (and null) for an
    // id the table does not hold, compared whole and with exact case.
    static bool TryGetGoalType(std::string_view id, const std::type_info*& type);
    static bool TryGetTriggerType(std::string_view id, const std::type_info*& type);
    // The "$type" text of a record type of the tables: its full name and the save's module name.
    static std::string TypeTag(const std::type_info& type);
  };
};
