#pragma once

#include "economy/currency/CurrencyOpArgs.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "features/offers/IAdOfferController.h"

// Least form until AdOfferRewardView exists. Without the offer's window no multiplier offer is made, so
// every caller presents its reward the plain way.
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
