#pragma once

#include <cstdint>

// One card's part of a fusion selection: the copies (or shards) chosen and how many may be chosen, fixed
// when the selection starts.
struct DromakCardSelectionData {
  std::int32_t SelectedCount = 0;
  std::int32_t AvailableCount = 0;
};
