#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonFwd.h"

// The version mark of a profile: "<last close ticks>:<first session start
// ticks>" of its statistics model (100 ns units since 0001-01-01 UTC; a missing
// time counts 0).
class MetaProfileSyncStamp {
 public:
  static std::optional<std::string> FromModels(const engine::Json& models);
  // None unless `model` is the statistics model, or when its dates do not read.
  static std::optional<std::string> FromModel(const engine::Json& model);
  // 0 for a missing or null token; a time without a zone is device local time.
  static std::int64_t ToTicks(const engine::Json* token);
};
