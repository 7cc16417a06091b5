#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the home from the legacy single-file save, whose "homeInteriorData" holds a JSON text: the
// current room from "home_currentRoom" (0 without it) and one room per "room_{n}" property of the objects
// of "home_furniture", each unlocked by its "room_{n}_isUnlocked" and with one level per entry of its list.
// Missing values take their defaults; a text that is no JSON object leaves the model as it is, with a
// warning, so a damaged legacy entry never makes the model unreadable.
class HomeInteriorMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
