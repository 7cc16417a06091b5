#pragma once

#include <vector>

#include "core/RewardContainer.h"
#include "features/ads/AdRewardSettingsData.h"
#include "features/offers/EAdTarget.h"

// The rewarded-ad budgets of the AdRewardSettings table.
class IRewardAdSettingsProvider {
 public:
  virtual ~IRewardAdSettingsProvider() = default;
  // The table was read, without a target twice.
  virtual bool IsInitialized() const = 0;
  // The rows in table order.
  virtual const std::vector<AdRewardSettingsData>& GetAllSettings() const = 0;
  // The row of the target, or null when it has none (an error for the caller to report).
  virtual const AdRewardSettingsData* GetSettings(EAdTarget target) const = 0;
  // Characters, offers, subscriptions, dollars and lootboxes are never multiplied by an ad.
  virtual bool IsMultipliable(const RewardContainer& reward) const = 0;
  // Every reward of the list is; an empty list is.
  virtual bool IsMultipliable(const std::vector<RewardContainer>& rewards) const = 0;
  // The row's multiplier; 0 for a target without a row.
  virtual float GetRewardValue(EAdTarget target) const = 0;
};
