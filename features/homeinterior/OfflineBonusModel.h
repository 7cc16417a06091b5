#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// The offline bonus save: the pool of offline seconds collected and not yet claimed.
struct OfflineBonusModel {
  std::string Version = "1.39.0";
  std::int32_t AccumulatedOfflineSeconds = 0;

  DROMAK_RECORD(OfflineBonusModel, Version, AccumulatedOfflineSeconds)
};

DROMAK_TYPE(OfflineBonusModel, "OfflineBonus.OfflineBonusModel")
