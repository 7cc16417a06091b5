#pragma once

#include "engine/json/JsonFwd.h"

// The legacy single-file save ("data.json" in the persistent data folder), read for the import of models
// that have no save file of their own yet.
class ILegacySaveDataProvider {
 public:
  virtual ~ILegacySaveDataProvider() = default;
  virtual bool IsLegacyDataAvailable() = 0;
  // The legacy document; fails when the file cannot be decoded or its body is not a JSON object.
  virtual engine::Json GetJsonData() = 0;
};
