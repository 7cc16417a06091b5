#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/minigames/thimbles/ThimblesEnums.h"
#include "ui/UIScreen.h"

namespace Thimbles_MiniGame::Models {

// The swap bounds of one game; never saved.
struct ThimblesGameModel : WindowData {
  std::int32_t MinSwaps = 0;
  std::int32_t MaxSwaps = 0;
};

// The bid game's choice; the last one stays between attempts, but each attempt asks again.
struct ThimblesBidGameModel : ThimblesGameModel {
  Enums::EBidType BidType = Enums::EBidType::None;
  Enums::EBidSize BidSize = Enums::EBidSize::small;
  float BidPercentage = 0;
  float BidMultiplier = 0;
};

// The free game's prizes, built anew for each attempt.
struct ThimblesFreeGameModel : ThimblesGameModel {
  std::vector<float> FreeGameMapScale;
  std::vector<std::string> RewardIds;
};

}  // namespace Thimbles_MiniGame::Models
