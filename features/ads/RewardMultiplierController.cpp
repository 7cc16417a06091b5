/*
 * Computes new minimum and maximum counts and has ItemRewardFactory build the container from the
 * given one.
 */
#include "features/ads/RewardMultiplierController.h"

#include "core/ItemRewardFactory.h"

namespace {

// Truncates, so 5 times 1.5 gives 7. Counts above 16777216 may lose precision as a float, and the
// product must fit std::int32_t.
std::int32_t Scaled(std::int32_t count, float multiplier) {
  return static_cast<std::int32_t>(static_cast<float>(count) * multiplier);
}

}  // namespace

RewardContainerPtr RewardMultiplierController::Multiply(const RewardContainer& rewardData, float multiplier) const {
  return ItemRewardFactory::UpdateContainer(rewardData, Scaled(rewardData.CountMin, multiplier),
                                            Scaled(rewardData.CountMax, multiplier), 1);
}

RewardContainerList RewardMultiplierController::Multiply(const RewardContainerList& rewardData,
                                                         float multiplier) const {
  RewardContainerList multiplied;
  multiplied.reserve(rewardData.size());
  // A null entry stays null, so positions match the input list.
  for (const auto& reward : rewardData) multiplied.push_back(reward ? Multiply(*reward, multiplier) : nullptr);
  return multiplied;
}

RewardContainerPtr RewardMultiplierController::Difference(const RewardContainer& a, const RewardContainer& b) const {
  // `b` is the template, `a` gives only counts: 15 against 10 yields 5, and a smaller `a` a
  // negative count.
  return ItemRewardFactory::UpdateContainer(b, a.CountMin - b.CountMin, a.CountMax - b.CountMax, 1);
}
