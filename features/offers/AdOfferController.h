#pragma once

#include "economy/currency/CurrencyOpArgs.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "features/offers/IAdOfferController.h"

// Least form until AdManager exists. No rewarded ad is ever loaded and premium is never active, so no offer
// is made and every caller presents its reward the plain way.
class AdOfferController final : public IAdOfferController {
 public:
  using Interfaces = engine::di::Implements<IAdOfferController>;

  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerPtr, EAdTarget,
                                                                                const CurrencyOpArgs&,
                                                                                bool) override {
    return engine::Task<std::optional<RewardContainerList>>::FromResult(std::nullopt);
  }
  engine::Task<std::optional<RewardContainerList>> TryShowRewardMultiplierOffer(RewardContainerList, EAdTarget,
                                                                                std::vector<CurrencyOpArgs>,
                                                                                bool) override {
    return engine::Task<std::optional<RewardContainerList>>::FromResult(std::nullopt);
  }
};
