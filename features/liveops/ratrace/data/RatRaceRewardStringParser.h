#pragma once

#include <memory>
#include <string_view>

#include "core/RewardContainer.h"

// Reads a rat race reward string "<item type>:<amount>" ("RUB:800"; the type by name in any case, or by
// number; the amount a whole number above 0). A blank string is no reward and parses (container null).
namespace RatRaceRewardStringParser {
bool TryParse(std::string_view rewardString, std::shared_ptr<const RewardContainer>& container);
}  // namespace RatRaceRewardStringParser
