/*
 * Looks up what a run has earned and either claims it or builds its visuals. StageReward picks a
 * row of the current stage by place, PersonalReward takes the stored milestone, and both the Grant
 * methods and the visuals methods start from these two lookups. Everything is read from the
 * storage at the moment of the call, so a reward has to be granted before the run moves to its
 * next stage or milestone.
 */
#include "features/liveops/ratrace/RatRaceRewardController.h"

#include <utility>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "engine/task/Task.h"

namespace {

CurrencyOpArgs RatRaceArgs(const char* objectName) {
  CurrencyOpArgs args;
  args.ObjectName = objectName;
  args.MechanicName = EMechanicName::LiveOps;
  args.MechanicDetail = EMechanicDetail::CompetitionBoardRun;
  return args;
}

}  // namespace

RatRaceRewardController::RatRaceRewardController(std::shared_ptr<IRatRaceStorage> storage,
                                                 std::shared_ptr<IRewardController> rewards,
                                                 std::shared_ptr<IRatRaceMilestonesDataProvider> milestones,
                                                 std::shared_ptr<IRatRaceStagesDataProvider> stages,
                                                 std::shared_ptr<IRatRaceStageController> stageController,
                                                 std::shared_ptr<IItemVisualProvider> visuals)
    : _storage(std::move(storage)),
      _rewards(std::move(rewards)),
      _milestones(std::move(milestones)),
      _stages(std::move(stages)),
      _stageController(std::move(stageController)),
      _visuals(std::move(visuals)) {}

std::shared_ptr<const RewardContainer> RatRaceRewardController::StageReward(const std::string& eventId,
                                                                            std::int32_t place) {
  RatRaceInstance run;
  RatRaceStageData stage;
  if (!_storage->TryGetEvent(eventId, run) || !_stages->TryGetStage(run.CurrentStageId, stage) ||
      stage.PositionRewards.empty())
    return nullptr;
  const std::size_t rows = stage.PositionRewards.size();
  // Places count from 1 and rows from 0, and a place outside the table takes the last row. With 3
  // rows, place 2 gives row 1, while places 0 and 7 both give row 2.
  const std::size_t row = place < 1 || static_cast<std::size_t>(place) > rows ? rows - 1 : static_cast<std::size_t>(place - 1);
  const RatRacePositionReward& chosen = stage.PositionRewards[row];
  return chosen.Reward ? chosen.Reward : chosen.ParticipationReward;
}

std::shared_ptr<const RewardContainer> RatRaceRewardController::PersonalReward(const std::string& eventId) {
  RatRaceMilestoneData milestone;
  if (!_milestones->TryGetMilestone(_storage->GetPersonalMilestoneId(eventId),
                                    _storage->GetPersonalMilestoneIndex(eventId), milestone))
    return nullptr;
  return milestone.Reward;
}

// Has to run before AdvanceStage: that call replaces the stage id and clears the leaderboard, so
// the finished place could no longer be found.
void RatRaceRewardController::GrantStageReward(const std::string& eventId) {
  if (eventId.empty()) return;
  // A player without a place on the leaderboard counts as place 0, which StageReward turns into
  // the last row.
  const std::int32_t place = _stageController->GetPlayerPlace(eventId).value_or(0);
  if (auto reward = StageReward(eventId, place)) _rewards->Claim(reward, RatRaceArgs("StageFinish"), nullptr, false);
}

// Pays the milestone at the index stored now, without checking that its goal is reached; the
// caller picks the moment and must not repeat it for one milestone.
void RatRaceRewardController::GrantPersonalReward(const std::string& eventId) {
  if (auto reward = PersonalReward(eventId)) _rewards->Claim(reward, RatRaceArgs("Personal"), nullptr, false);
}

// Takes the reward by value because a coroutine may outlive its caller's arguments. The public
// methods finish their lookup by eventId before this starts, so no reference to the id is held
// across the co_await.
engine::Task<ItemCommonVisualDataListRef> RatRaceRewardController::VisualsOf(
    std::shared_ptr<const RewardContainer> reward) {
  if (!reward) co_return nullptr;
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> made =
      _visuals->CreateVisualList(std::vector<IItemVisualProvider::RewardRef>{std::move(reward)});
  const std::shared_ptr<const ItemCommonVisualList> list = co_await made;
  // Both a missing reward and a missing list end in null, so callers need one check.
  co_return list ? list->Items : nullptr;
}

engine::Task<ItemCommonVisualDataListRef> RatRaceRewardController::GetPersonalRewardVisuals(const std::string& eventId) {
  return VisualsOf(PersonalReward(eventId));
}

engine::Task<ItemCommonVisualDataListRef> RatRaceRewardController::GetStageRewardVisuals(const std::string& eventId,
                                                                                         std::int32_t place) {
  return VisualsOf(StageReward(eventId, place));
}
