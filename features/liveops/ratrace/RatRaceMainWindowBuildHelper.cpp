/*
 * Gathers what the rat race window shows into two plain structs, one for the goals, rewards and
 * buttons and one for the runners on the track. Both builders are coroutines that read the save
 * and the controllers and suspend while visuals load, so they work on their own copy of the event
 * id. The runner points cache supplies the points each runner's animation starts from, while the
 * current points are its target. Building the runners does not update that cache;
 * RefreshRunnerPointsCache does so as a separate step.
 */
#include "features/liveops/ratrace/RatRaceMainWindowBuildHelper.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "characters/DromakSO.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

RatRaceMainWindowBuildHelper::RatRaceMainWindowBuildHelper(
    std::shared_ptr<IRatRaceStorage> storage, std::shared_ptr<IRatRaceStagesDataProvider> stages,
    std::shared_ptr<IRatRacePersonalProgressController> personal, std::shared_ptr<IRatRaceRewardController> rewards,
    std::shared_ptr<IRatRaceStageController> stageController, std::shared_ptr<IBotsController> bots,
    std::shared_ptr<ILocalization> localization, std::shared_ptr<IDromakVisualProvider> visuals)
    : _storage(std::move(storage)),
      _stages(std::move(stages)),
      _personal(std::move(personal)),
      _rewards(std::move(rewards)),
      _stageController(std::move(stageController)),
      _bots(std::move(bots)),
      _localization(std::move(localization)),
      _visuals(std::move(visuals)) {}

engine::Task<MainWindowData> RatRaceMainWindowBuildHelper::BuildWindowDataAsync(const std::string& eventId,
                                                                                bool rewardFlow) {
  // The parameter is a reference and the caller's string may be gone after a suspension, so the id
  // is copied into the coroutine frame before the first await.
  const std::string id = eventId;
  MainWindowData data;
  data.StageId = _storage->GetStageId(id);
  data.StageGoal = _stages->GetGoalComplete(data.StageId);
  data.PersonalMilestoneId = _storage->GetPersonalMilestoneId(id);
  std::int32_t personalGoal = 0;
  // Without a resolvable milestone the window still opens, with a personal goal of 0.
  if (!_personal->TryGetCurrentMilestoneGoal(id, personalGoal)) personalGoal = 0;
  data.PersonalGoal = personalGoal;
  data.PersonalRewardVisible = !_personal->IsPersonalProgressFullyCompleted(id);
  if (data.PersonalRewardVisible) {
    engine::Task<ItemCommonVisualDataListRef> personal = _rewards->GetPersonalRewardVisuals(id);
    data.PersonalRewardVisuals = co_await personal;
  }
  // Places count from 1 and the array from 0, so place 3 fills slot 2. The loads run one after
  // another.
  for (std::int32_t place = 1; place <= 3; ++place) {
    engine::Task<ItemCommonVisualDataListRef> placeReward = _rewards->GetStageRewardVisuals(id, place);
    data.PlaceRewards[static_cast<std::size_t>(place - 1)] = co_await placeReward;
  }
  // Close and info stay unavailable during the reward flow, even with the tutorial done, and until
  // the hard tutorial is completed otherwise.
  const bool tutorialDone = !rewardFlow && _storage->IsHardTutorialCompleted();
  // The points are read after the last await, so those earned while the visuals loaded are
  // included.
  data.EventId = id;
  data.PlayerPoints = _storage->GetStagePlayerPoints(id);
  data.PersonalProgress = _storage->GetPersonalProgress(id);
  // Claimable means the goal is reached and the reward not yet taken; the completed flag is set on
  // claiming, not on reaching the goal.
  data.ClaimButtonVisible = _personal->IsGoalPointsCollected(id) && !_personal->IsCurrentMilestoneCompleted(id);
  data.CloseButtonVisible = tutorialDone;
  data.InfoButtonEnabled = tutorialDone;
  co_return data;
}

engine::Task<RunnersData> RatRaceMainWindowBuildHelper::BuildRunnersDataAsync(const std::string& eventId) {
  const std::string id = eventId;
  // The cached points are copied before the first await, so a refresh or clear during the loads
  // cannot change where the runners start.
  std::optional<std::map<std::string, std::int32_t>> lastShown;
  if (const auto found = runnerPointsCache.find(id); found != runnerPointsCache.end()) lastShown = found->second;
  // With 4 cached and 7 now, a runner moves from 4 to 7. Without a cache for the event, or for a
  // participant it does not know, the start equals the current points and nothing moves.
  const std::function<std::int32_t(const std::string&, std::int32_t)> shownOr =
      [&lastShown](const std::string& participant, std::int32_t now) {
        if (!lastShown) return now;
        const auto found = lastShown->find(participant);
        return found == lastShown->end() ? now : found->second;
      };

  engine::Task<std::shared_ptr<engine::Sprite>> heroLoad = _visuals->GetHeroDromakCardSprite();
  std::shared_ptr<engine::Sprite> hero = co_await heroLoad;
  RunnersData runners;
  runners.StageGoal = _stages->GetGoalComplete(_storage->GetStageId(id));
  const std::int32_t playerPoints = _storage->GetStagePlayerPoints(id);
  runners.Player.Avatar = std::move(hero);
  runners.Player.CurrentPoints = shownOr("", playerPoints);
  runners.Player.TargetPoints = playerPoints;
  runners.Player.Place = _stageController->GetPlayerPlace(id);

  const std::vector<std::string> botIds = _storage->GetStageBots(id);
  // Converts ids to indexes into Bots: with bots a, b and the standings b, "", a the result is 1,
  // -1, 0. This holds because the loop below adds the rows in the order of botIds.
  for (const std::string& participant : _storage->GetLeaderboard(id)) {
    const auto found = std::find(botIds.begin(), botIds.end(), participant);
    runners.Leaderboard.push_back(found == botIds.end() ? -1 : static_cast<std::int32_t>(found - botIds.begin()));
  }
  for (const std::string& botId : botIds) {
    RatRaceRunnerRowData row;
    const std::int32_t points = _bots->GetBotPoints(botId);
    row.CurrentPoints = shownOr(botId, points);
    row.TargetPoints = points;
    const std::string nicknameKey = _bots->GetBotNicknameKey(botId);
    row.Name = nicknameKey.empty() ? std::string() : _localization->Get(nicknameKey);
    engine::Task<std::shared_ptr<engine::Sprite>> avatar = LoadBotAvatar(botId);
    row.Avatar = co_await avatar;
    row.Place = _stageController->GetBotPlace(id, botId);
    runners.Bots.push_back(std::move(row));
  }
  co_return runners;
}

// Takes the id by value so that the coroutine owns it across its await. A missing path, a missing
// asset or a failed load gives a null sprite, so one bad avatar does not stop the other rows.
engine::Task<std::shared_ptr<engine::Sprite>> RatRaceMainWindowBuildHelper::LoadBotAvatar(std::string botId) {
  const std::string iconPath = _bots->GetBotIconPath(botId);
  if (iconPath.empty()) co_return nullptr;
  try {
    engine::Task<DromakSORef> load = _visuals->GetDromakVisualData(iconPath);
    const DromakSORef asset = co_await load;
    co_return asset ? asset->Icon : nullptr;
  } catch (const std::exception& e) {
    engine::Log::Warning("[RatRaceMainWindowBuildHelper] Failed to load bot avatar '" + iconPath + "': " + e.what());
  }
  co_return nullptr;
}

// Stores the points as they are now, making them the starting points of the next
// BuildRunnersDataAsync. The event's entry is created if absent.
void RatRaceMainWindowBuildHelper::RefreshRunnerPointsCache(const std::string& eventId) {
  std::map<std::string, std::int32_t>& points = runnerPointsCache[eventId];
  points[""] = _storage->GetStagePlayerPoints(eventId);
  for (const std::string& botId : _storage->GetStageBots(eventId)) points[botId] = _bots->GetBotPoints(botId);
}

// No id clears every event; an id that is not cached changes nothing.
void RatRaceMainWindowBuildHelper::ClearRunnerPointsCache(const std::optional<std::string>& eventId) {
  if (!eventId)
    runnerPointsCache.clear();
  else
    runnerPointsCache.erase(*eventId);
}
