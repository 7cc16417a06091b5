#pragma once

#include <memory>
#include <vector>

#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "features/ads/IRewardMultiplierController.h"
#include "features/offers/IAdBehaviourFactory.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdRewardController.h"
#include "features/offers/IAdsController.h"

// Trades a rewarded-ad view for multiplied rewards or a target's effect. A view of the target's budget is
// booked before the ad (never while skipping it) and given back whenever the ad does not pay out or the
// request ends early; a target without a view left shows no ad. Keeps nothing between calls.
class AdRewardController final : public IAdRewardController {
 public:
  static constexpr const char* kMultiplyRewardId = "Reward x2";
  static constexpr const char* kCustomRewardId = "Free";

  using Inject = engine::di::Deps<IAdPermissionController, IRewardAdSettingsProvider, IRewardMultiplierController,
                                  IAdBehaviourFactory, engine::di::Lazy<IRewardController>, IAdsController>;
  using Interfaces = engine::di::Implements<IAdRewardController>;

  AdRewardController(std::shared_ptr<IAdPermissionController> permissions,
                     std::shared_ptr<IRewardAdSettingsProvider> settings,
                     std::shared_ptr<IRewardMultiplierController> multiplier,
                     std::shared_ptr<IAdBehaviourFactory> behaviours, engine::di::Lazy<IRewardController> rewards,
                     std::shared_ptr<IAdsController> ads);

  engine::Task<RewardContainerList> Handle(RewardContainerPtr rewardData, EAdTarget adTarget, bool shouldSkipAd,
                                           const CurrencyOpArgs& args, float customMultiplier) override;
  engine::Task<RewardContainerList> Handle(RewardContainerList rewardData, EAdTarget adTarget, bool shouldSkipAd,
                                           std::vector<CurrencyOpArgs> args, float customMultiplier) override;
  engine::Task<bool> Handle(EAdTarget adTarget, bool shouldSkipAd) override;

 private:
  std::shared_ptr<IAdPermissionController> _permissions;
  std::shared_ptr<IRewardAdSettingsProvider> _settings;
  std::shared_ptr<IRewardMultiplierController> _multiplier;
  std::shared_ptr<IAdBehaviourFactory> _behaviours;
  engine::di::Lazy<IRewardController> _rewards;
  std::shared_ptr<IAdsController> _ads;
};
