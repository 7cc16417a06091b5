#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the running board events of the legacy single-file save: the "game_events" array inside the
// text of "eventsData" becomes ActiveEvents, each entry tagged with the class its subtype saves. Elements
// without "eventID" or "eventSubtype" are skipped; a later element of one id replaces an earlier one.
// The forced queue is left as it is.
class GameEventsMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json data, const engine::Json& legacyData) override;
};
