#pragma once

#include <cstdint>

// An offline-bonus row for a range of hero levels; the part the conditions read.
struct OfflineBonusLevelConfigData {
  std::int32_t MinLevel = 0;
  std::int32_t MaxLevel = 0;
  // Seconds the game must have been closed before the bonus is shown.
  std::int32_t MinOfflineTimeToShow = 0;
};
