#pragma once

#include "engine/collections/Version.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ModelType.h"

// Imports one model from the legacy single-file save. Runs only for a model that has no save file yet.
class ILegacyPlayerDataMigration {
 public:
  virtual ~ILegacyPlayerDataMigration() = default;
  // The version the imported document gets; the versioned migrations take it on from there.
  virtual engine::Version ToVersion() const = 0;
  virtual ModelType DataType() const = 0;
  // `current` is the model's document (its defaults); `legacy` the whole legacy document. Returns the
  // model's new document, a JSON object.
  virtual engine::Json Migrate(engine::Json current, const engine::Json& legacy) = 0;
};
