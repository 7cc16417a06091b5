/*
 * Declares the provider that joins the raid's state, its level and difficulty tables and the
 * reward catalogue into the rewards of a stage or of a full raid. Results come as visuals through
 * tasks or as plain containers at once, and the private helpers hold the scaling that both share.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardDisplayLists.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Deps.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidDifficultiesDataProvider.h"
#include "features/raids/IRaidLevelsDataProvider.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/IRaidRewardProvider.h"

// Reads the tables on every call and caches nothing. The reward coefficient scales the amounts of the
// main values' "RewardTypeModify" types only, each bound rounded down; the catalogue's containers are
// never changed, scaled ones are copies.
class RaidRewardProvider final : public IRaidRewardProvider {
 public:
  using Inject = engine::di::Deps<IRaidController, IRaidLevelsDataProvider, IRaidDifficultiesDataProvider,
                                  ILootboxDataProvider, IItemVisualProvider, IRaidMainDataProvider,
                                  IRewardDisplayLists>;
  using Interfaces = engine::di::Implements<IRaidRewardProvider>;

  RaidRewardProvider(std::shared_ptr<IRaidController> raidController, std::shared_ptr<IRaidLevelsDataProvider> levels,
                     std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
                     std::shared_ptr<ILootboxDataProvider> lootboxes, std::shared_ptr<IItemVisualProvider> visuals,
                     std::shared_ptr<IRaidMainDataProvider> mainData,
                     std::shared_ptr<IRewardDisplayLists> displayLists);

  // The task gives null when the current raid has no levels in the table; the difficulty only
  // affects the amounts.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync(std::int32_t difficulty) override;
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetFullRaidRewardsAsync() override;
  // The task gives null when the current raid has no such stage, so callers must check before
  // reading the list.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t stageIndex,
                                                                                 std::int32_t difficulty) override;
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> GetStageRewardsAsync(std::int32_t stageIndex) override;
  // Needs no waiting as no visuals are made. The containers are already scaled for the current
  // difficulty.
  std::vector<std::shared_ptr<const RewardContainer>> GetStageRewardContainers(std::int32_t stageIndex) override;

 private:
  // Falls back to 1, with a warning, for a difficulty the table does not know, so rewards are
  // still given unscaled.
  float Multiplier(std::int32_t difficulty) const;
  bool ShouldApplyMultiplier(EItemType itemType) const;
  // Returns a list whose scaled entries are new containers and whose other entries are the ones
  // the catalogue returned.
  RewardContainerList PrepareRewardContainers(const std::vector<std::string>& rewardIds, float multiplier) const;
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> ProcessRewards(std::vector<std::string> rewardIds,
                                                                           float multiplier);

  // Source of the raid id in every lookup, and of the difficulty where the caller gives none.
  std::shared_ptr<IRaidController> _raidController;
  std::shared_ptr<IRaidLevelsDataProvider> _levels;
  std::shared_ptr<IRaidDifficultiesDataProvider> _difficulties;
  std::shared_ptr<ILootboxDataProvider> _lootboxes;
  std::shared_ptr<IItemVisualProvider> _visuals;
  // Asked again for each container, so the set of scaled types follows the data held at that
  // moment.
  std::shared_ptr<IRaidMainDataProvider> _mainData;
  std::shared_ptr<IRewardDisplayLists> _displayLists;
};
