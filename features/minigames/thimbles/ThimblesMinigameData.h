#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

namespace Thimbles_MiniGame {

// One pair of stake currency and size of the bid game (table ThimblesBids); names compare case-sensitively.
struct ThimblesMinigameBidsData {
  std::int32_t ID = 0;
  std::string BidType;
  std::string BidSize;
  // Share of the balance the stake takes (0.1 = 10 %).
  float BidPercentage = 0;
  // Payout factor of a hit.
  float BidMultiplier = 0;
  std::int32_t MinSwaps = 0;
  // Inclusive.
  std::int32_t MaxSwaps = 0;

  DROMAK_RECORD(ThimblesMinigameBidsData, ID, BidType, BidSize, BidPercentage, BidMultiplier, MinSwaps, MaxSwaps)
  friend bool operator==(const ThimblesMinigameBidsData&, const ThimblesMinigameBidsData&) = default;
};

// One prize of the free game (table ThimblesFree); the swap bounds are read from the first row only.
struct ThimblesMinigameData {
  std::int32_t ID = 0;
  // A reward container of the lootbox catalogue.
  std::string RewardIds;
  float FreeGameMapScale = 0;
  std::int32_t FreeGameMinSwaps = 0;
  std::int32_t FreeGameMaxSwaps = 0;

  DROMAK_RECORD(ThimblesMinigameData, ID, RewardIds, FreeGameMapScale, FreeGameMinSwaps, FreeGameMaxSwaps)
  friend bool operator==(const ThimblesMinigameData&, const ThimblesMinigameData&) = default;
};

}  // namespace Thimbles_MiniGame
