#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"
#include "core/playevents/ShopData.h"
#include "engine/Event.h"
#include "features/passes/BattlePassLineModel.h"

class CurrencyOpArgs;

// A claimed cell: (level index, line).
using BattlePassCell = std::pair<std::int32_t, std::int32_t>;

// One pass: reward lines over one progress value, all of it kept in the pass save under the pass id.
class IBattlePassController {
 public:
  virtual ~IBattlePassController() = default;
  // Binds the controller to its saved pass, creating it when there is none with lines.
  virtual void SetupBattlePass(const std::vector<std::int32_t>& linesToLock, const std::string& id,
                               std::int32_t startProgress) = 0;
  virtual void SetProgress(std::int32_t progress) = 0;
  virtual const std::string& GetId() const = 0;
  virtual std::int32_t GetProgress() const = 0;
  // Claims and grants one reward; a grant that throws takes the claim back and answers false.
  virtual bool TryClaimReward(std::int32_t level, std::int32_t line) = 0;
  virtual void UnlockLine(std::int32_t line) = 0;
  virtual bool IsLineUnlocked(std::int32_t line) const = 0;
  virtual bool IsAllUnlockedRewadsClaimed() const = 0;
  // Starts the pass over from the provider's current lines at the start progress.
  virtual void Reset(const std::vector<std::int32_t>& linesToLock) = 0;
  virtual ShopData GetPremiumShopData() = 0;
  // Marks every claimable reward claimed and hands back the ids and contexts the caller grants, and, when
  // asked, the cells marked (empty-id cells included), so that a failed grant can take them back.
  virtual bool TryGetRewardsToClaim(std::vector<std::string>& rewardsToClaimIds, std::vector<CurrencyOpArgs>& args,
                                    std::vector<BattlePassCell>* claimedCells = nullptr) = 0;
  virtual void UnclaimRewards(const std::vector<BattlePassCell>& cells) = 0;
  virtual std::vector<BattlePassLineModel> GetRewardsToShow() const = 0;
  virtual engine::Event<const RewardContainerPtr&>& OnRewardCollected() = 0;
  // The saved model was loaded or replaced.
  virtual engine::Event<>& OnModelChanged() = 0;
};
