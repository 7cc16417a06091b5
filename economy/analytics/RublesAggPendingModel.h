#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// One pending rouble aggregate: the running sum of rouble changes that share the five key fields.
struct RublesAggPendingItem {
  std::optional<std::string> GetSpent;
  std::optional<std::string> MechanicName;
  std::optional<std::string> MechanicDetail;
  std::int32_t MapNum = 0;
  std::int32_t LevelProfile = 0;
  std::int32_t RublesCurrent = 0;

  DROMAK_RECORD(RublesAggPendingItem, GetSpent, MechanicName, MechanicDetail, MapNum, LevelProfile, RublesCurrent)
};

// The rouble aggregates not sent yet, in the order they first appeared.
struct RublesAggPendingModel {
  std::string Version = "1.40.0";
  std::optional<std::vector<RublesAggPendingItem>> Items = std::vector<RublesAggPendingItem>{};

  DROMAK_RECORD(RublesAggPendingModel, Version, Items)
};

DROMAK_TYPE(RublesAggPendingItem, "Economy.Analytics.RublesAggPendingItem")
DROMAK_TYPE(RublesAggPendingModel, "Economy.Analytics.RublesAggPendingModel")
