#pragma once

#include <optional>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/EAdTarget.h"

class CurrencyOpArgs;

// Offers to multiply a granted reward for a rewarded ad (or for premium).
class IAdOfferController {
 public:
  virtual ~IAdOfferController() = default;
  // Opens the multiplier offer for `reward` when the target may show an ad now (or premium is active) and
  // the reward can be multiplied, and answers the resulting rewards (shown in the same window when
  // `showResultInSameWindow`); none when no offer was made.
  virtual engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(
      RewardContainerPtr reward, EAdTarget target, const CurrencyOpArgs& args,
      bool showResultInSameWindow) = 0;
  // The same over several rewards at once, with one context per reward in list order.
  virtual engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(
      RewardContainerList rewards, EAdTarget target, std::vector<CurrencyOpArgs> args,
      bool showResultInSameWindow) = 0;
};
