/*
 * Offers two ways to use a run's reward: the Grant methods claim it, the visuals methods prepare
 * it for display without claiming. Both rest on the same two lookups, so display and payout follow
 * the same row and milestone rules. The class keeps no record of payouts and holds just its
 * collaborators, so how often a reward is granted is up to the caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/RewardContainer.h"
#include "economy/rewards/IRewardController.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Deps.h"
#include "features/liveops/ratrace/IRatRaceRewardController.h"
#include "features/liveops/ratrace/IRatRaceStageController.h"
#include "features/liveops/ratrace/IRatRaceStorage.h"
#include "features/liveops/ratrace/data/IRatRaceDataProviders.h"

// Pays the stage place rewards ("StageFinish") and the milestone rewards ("Personal") through the game's
// reward controller. A place row without a reward of its own pays its participation reward.
class RatRaceRewardController final : public IRatRaceRewardController {
 public:
  using Inject = engine::di::Deps<IRatRaceStorage, IRewardController, IRatRaceMilestonesDataProvider,
                                  IRatRaceStagesDataProvider, IRatRaceStageController, IItemVisualProvider>;
  using Interfaces = engine::di::Implements<IRatRaceRewardController>;

  RatRaceRewardController(std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IRewardController> rewards,
                          std::shared_ptr<IRatRaceMilestonesDataProvider> milestones,
                          std::shared_ptr<IRatRaceStagesDataProvider> stages,
                          std::shared_ptr<IRatRaceStageController> stageController,
                          std::shared_ptr<IItemVisualProvider> visuals);

  void GrantPersonalReward(const std::string& eventId) override;
  void GrantStageReward(const std::string& eventId) override;
  engine::Task<ItemCommonVisualDataListRef> GetPersonalRewardVisuals(const std::string& eventId) override;
  // The place comes from the caller here, while GrantStageReward reads it from the leaderboard;
  // the two agree when the caller passes the player's current place.
  engine::Task<ItemCommonVisualDataListRef> GetStageRewardVisuals(const std::string& eventId,
                                                                 std::int32_t place) override;

  // The reward of `place` in the run's current stage; null when there is none.
  std::shared_ptr<const RewardContainer> StageReward(const std::string& eventId, std::int32_t place);
  // The reward of the milestone whose group and index are stored for the run; null when that
  // milestone is not found.
  std::shared_ptr<const RewardContainer> PersonalReward(const std::string& eventId);

 private:
  // Shared end of both visuals methods; a null reward gives a null result without asking _visuals.
  engine::Task<ItemCommonVisualDataListRef> VisualsOf(std::shared_ptr<const RewardContainer> reward);

  std::shared_ptr<IRatRaceStorage> _storage;
  std::shared_ptr<IRewardController> _rewards;
  std::shared_ptr<IRatRaceMilestonesDataProvider> _milestones;
  std::shared_ptr<IRatRaceStagesDataProvider> _stages;
  std::shared_ptr<IRatRaceStageController> _stageController;
  std::shared_ptr<IItemVisualProvider> _visuals;
};
