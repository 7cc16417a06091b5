#pragma once

#include "engine/collections/Version.h"
#include "engine/di/Deps.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ILegacyPlayerDataMigration.h"
#include "playerdata/ModelType.h"

// Imports the tile records of every district from the legacy "mapsData" (an array, or a text holding
// one) into the archive: each district element's "tiles" become records of the kinds their ids' first
// letters name, keyed by tile number ("-1" for a tile without one). Elements without content or without
// a tile array, and empty tiles, are skipped silently; a tile without an id is skipped with a warning, so
// one damaged tile does not cost the player the other records. The current district's records come from
// the archive at the first board load.
class DistrictsTileDataMigration_1_36_0 final : public ILegacyPlayerDataMigration {
 public:
  using Interfaces = engine::di::Implements<ILegacyPlayerDataMigration>;

  engine::Version ToVersion() const override { return engine::Version(1, 36, 0); }
  ModelType DataType() const override;
  engine::Json Migrate(engine::Json current, const engine::Json& legacy) override;
};
