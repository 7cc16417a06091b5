#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/passes/dromakpass/ERewardState.h"

namespace engine {
class Sprite;
}

// One reward cell of the PvP pass tab as drawn.
struct PvpPassRewardCardData {
  std::shared_ptr<engine::Sprite> Icon;
  std::int32_t Amount = 0;
  DromakPass::ERewardState State = DromakPass::ERewardState::Claimed;
};

// The whole PvP pass tab as drawn; the bonus fields keep their last values while the block is hidden.
struct PvpPassTabData {
  std::vector<PvpPassRewardCardData> FreeRewards;
  std::vector<PvpPassRewardCardData> PremiumRewards;
  bool HasPass = false;
  bool HasPassPlus = false;
  bool CanClaimAll = false;
  std::int32_t ReachedLevel = 0;
  bool ShowInfiniteReward = false;
  std::string InfiniteRewardDescription;
  std::shared_ptr<engine::Sprite> InfiniteRewardIcon;
  std::int32_t InfiniteRewardAmount = 0;
  std::int32_t InfiniteRewardAvailable = 0;
  std::int32_t InfiniteRewardClaimed = 0;
};
