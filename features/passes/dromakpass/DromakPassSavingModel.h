#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/serialization/Record.h"

// The Dromak pass's own save beside the pass engine's lines: pass plus, the bonus rewards claimed and the
// season the saved progress belongs to.
struct DromakPassSavingModel {
  bool HasPassPlus = false;
  std::int32_t InfiniteRewardsClaimed = 0;
  std::optional<std::string> LastSeasonEventId;
  bool WasButtonTooltipShown = false;
  bool IsTutorialCompleted = false;
  bool WasButtonFirstShown = false;
  DROMAK_RECORD(DromakPassSavingModel, HasPassPlus, InfiniteRewardsClaimed, LastSeasonEventId, WasButtonTooltipShown,
                IsTutorialCompleted, WasButtonFirstShown)
};

DROMAK_TYPE(DromakPassSavingModel, "DromakPassSavingModel")
