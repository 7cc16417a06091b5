/*
 * Works out what a raid stage, or the whole raid, gives at a difficulty, either as raw reward
 * containers or as visuals ready to show. The public methods find the multiplier and the reward
 * ids of the current raid, and the overloads without a difficulty pass on the controller's current
 * one. PrepareRewardContainers then fetches and scales the containers for both forms, so the
 * amounts shown and the amounts listed follow the same rule. ProcessRewards adds the display step
 * on top.
 */
#include "features/raids/RaidRewardProvider.h"

#include <cmath>
#include <utility>

#include "core/ItemRewardFactory.h"
#include "engine/Log.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

constexpr const char* kRewardTag = "[RaidRewardProvider] ";

// Rounds down, so 5 at 1.5 gives 7.5 and then 7, and a small count can reach zero: 1 at 0.5 gives
// 0.
std::int32_t ScaleCount(std::int32_t count, float multiplier) {
  return static_cast<std::int32_t>(std::floor(static_cast<float>(count) * multiplier));
}

}  // namespace

RaidRewardProvider::RaidRewardProvider(std::shared_ptr<IRaidController> raidController,
                                       std::shared_ptr<IRaidLevelsDataProvider> levels,
                                       std::shared_ptr<IRaidDifficultiesDataProvider> difficulties,
                                       std::shared_ptr<ILootboxDataProvider> lootboxes,
                                       std::shared_ptr<IItemVisualProvider> visuals,
                                       std::shared_ptr<IRaidMainDataProvider> mainData,
                                       std::shared_ptr<IRewardDisplayLists> displayLists)
    : _raidController(std::move(raidController)),
      _levels(std::move(levels)),
      _difficulties(std::move(difficulties)),
      _lootboxes(std::move(lootboxes)),
      _visuals(std::move(visuals)),
      _mainData(std::move(mainData)),
      _displayLists(std::move(displayLists)) {}

float RaidRewardProvider::Multiplier(std::int32_t difficulty) const {
  float multiplier = 1.0f;
  if (!_difficulties->TryGetRewardMultiplier(difficulty, multiplier)) {
    engine::Log::Warning(std::string(kRewardTag) + "Failed to get reward multiplier for difficulty " +
                         std::to_string(difficulty));
    // Set again because the variable was handed to the failed call, so the fallback holds whatever
    // that call did with it.
    multiplier = 1.0f;
  }
  return multiplier;
}

bool RaidRewardProvider::ShouldApplyMultiplier(EItemType itemType) const {
  const auto data = _mainData->Data();
  if (!data) return false;
  const auto& types = data->RewardTypeModify();
  // Without main data, without a set or with an empty set nothing is scaled, and rewards keep
  // their table amounts.
  return types && types->contains(itemType);
}

RewardContainerList RaidRewardProvider::PrepareRewardContainers(const std::vector<std::string>& rewardIds,
                                                                float multiplier) const {
  RewardContainerList containers = _lootboxes->WithId(rewardIds);
  for (RewardContainerPtr& container : containers) {
    // Null entries and types outside the set stay in the list as they are, so its length and order
    // do not change.
    if (!container || !ShouldApplyMultiplier(container->ItemType)) continue;
    // Only the pointer in this local list is replaced. The count bounds are scaled but the number
    // of opens is not, so a container of 2 to 5 opened 3 times becomes 3 to 7 at 1.5, still opened
    // 3 times.
    container = ItemRewardFactory::UpdateContainer(*container, ScaleCount(container->CountMin, multiplier),
                                                   ScaleCount(container->CountMax, multiplier), container->OpensAmount);
  }
  return containers;
}

// Always uses the current difficulty. An unknown stage gives an empty list here, where the async
// methods give null.
std::vector<std::shared_ptr<const RewardContainer>> RaidRewardProvider::GetStageRewardContainers(
    std::int32_t stageIndex) {
  const float multiplier = Multiplier(_raidController->Difficulty());
  const std::string raidId = _raidController->RaidId();
  RaidLevelData level;
  if (!_levels->TryGetLevel(raidId, stageIndex, level)) {
    engine::Log::Warning(std::string(kRewardTag) + "Failed to get level for raid " + raidId + ", stage " +
                         std::to_string(stageIndex));
    return {};
  }
  return PrepareRewardContainers(level.Rewards, multiplier);
}

// Takes the ids by value because the coroutine may still be running after the caller's vector is
// gone. Each container becomes a node, the display lists flatten the nodes, and the rewards of the
// resulting nodes go to the visual provider in that order.
engine::Task<std::shared_ptr<const ItemCommonVisualList>> RaidRewardProvider::ProcessRewards(
    std::vector<std::string> rewardIds, float multiplier) {
  auto nodes = std::make_shared<RewardNodeList>();
  for (const RewardContainerPtr& container : PrepareRewardContainers(rewardIds, multiplier))
    nodes->push_back(std::make_shared<RewardNode>(container));
  // None drops the holder of the list itself.
  std::vector<IItemVisualProvider::RewardRef> shown;
  for (const RewardNodePtr& node : _displayLists->BuildFlat(nodes, {EItemType::None})) shown.push_back(node->Reward());
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> made = _visuals->CreateVisualList(std::move(shown));
  co_return co_await made;
}

engine::Task<std::shared_ptr<const ItemCommonVisualList>> RaidRewardProvider::GetStageRewardsAsync(
    std::int32_t stageIndex, std::int32_t difficulty) {
  // The multiplier comes from the difficulty passed in, but the raid id is that of the current
  // raid, so a caller can preview another difficulty of the same raid.
  const float multiplier = Multiplier(difficulty);
  const std::string raidId = _raidController->RaidId();
  RaidLevelData level;
  if (!_levels->TryGetLevel(raidId, stageIndex, level)) {
    engine::Log::Warning(std::string(kRewardTag) + "Failed to get level for raid " + raidId + ", stage " +
                         std::to_string(stageIndex));
    co_return nullptr;
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> made = ProcessRewards(level.Rewards, multiplier);
  co_return co_await made;
}

engine::Task<std::shared_ptr<const ItemCommonVisualList>> RaidRewardProvider::GetStageRewardsAsync(
    std::int32_t stageIndex) {
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> made =
      GetStageRewardsAsync(stageIndex, _raidController->Difficulty());
  co_return co_await made;
}

engine::Task<std::shared_ptr<const ItemCommonVisualList>> RaidRewardProvider::GetFullRaidRewardsAsync(
    std::int32_t difficulty) {
  const float multiplier = Multiplier(difficulty);
  const std::string raidId = _raidController->RaidId();
  std::vector<RaidLevelData> levels;
  if (!_levels->TryGetLevels(raidId, levels)) {
    engine::Log::Warning(std::string(kRewardTag) + "Failed to get levels for raid " + raidId);
    co_return nullptr;
  }
  std::vector<std::string> rewardIds;
  // Ids are joined in the order of the levels and repeats are kept: stages with {a, b} and {a}
  // give a, b, a. Scaling then works on each container separately, so two of 3 at 1.5 round to 4
  // each instead of 9 together.
  for (const RaidLevelData& level : levels) rewardIds.insert(rewardIds.end(), level.Rewards.begin(), level.Rewards.end());
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> made = ProcessRewards(std::move(rewardIds), multiplier);
  co_return co_await made;
}

engine::Task<std::shared_ptr<const ItemCommonVisualList>> RaidRewardProvider::GetFullRaidRewardsAsync() {
  // The difficulty is read when this runs, so a later change in the controller does not affect a
  // request already started.
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> made = GetFullRaidRewardsAsync(_raidController->Difficulty());
  co_return co_await made;
}
