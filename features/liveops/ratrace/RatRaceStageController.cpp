/*
 * Drives a stage from creation to the move to the next one. TryCreateStage resets the run's saved
 * stage and makes the bots; a goal tracker then feeds OnPointsEarned, which stores the player's
 * points, rebuilds the standings and raises the events. Bot batches rebuild the standings as well.
 * AdvanceStage uses the player's place to choose the next stage and starts it. Points, bots,
 * finish order and leaderboard live in the storage, while _trackers holds the running trackers, at
 * most one per event.
 */
#include "features/liveops/ratrace/RatRaceStageController.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "engine/random/Random.h"
#include "features/liveops/ratrace/RatRaceText.h"

namespace {

// The id under which the player stands among the bots in the points map, the finish order and the
// leaderboard.
const std::string kStagePlayerId;

void LogMissingStageEvent(const std::string& eventId) {
  engine::Log::Error("[RatRaceStageController] EventData \"" + eventId + "\" not found");
}

}  // namespace

RatRaceStageController::RatRaceStageController(std::shared_ptr<IRatRaceStorage> storage,
                                               std::shared_ptr<IRatRaceStagesDataProvider> stages,
                                               std::shared_ptr<IRatRaceEventsDataProvider> events,
                                               std::shared_ptr<IRatRaceGoalTrackerFactory> trackers,
                                               std::shared_ptr<IBotsController> bots)
    : _storage(std::move(storage)),
      _stages(std::move(stages)),
      _events(std::move(events)),
      _trackerFactory(std::move(trackers)),
      _bots(std::move(bots)) {
  // The callback captures this, so Dispose has to unsubscribe the token before the object goes
  // away.
  _batchToken = _bots->OnBotsBatchUpdated().Subscribe([this] { OnBotsBatchUpdated(); });
}

RatRaceStageController::~RatRaceStageController() { Dispose(); }

// Can run again after an explicit call, as the destructor does: the token is then 0 and the
// tracker map empty.
void RatRaceStageController::Dispose() {
  _onProgressChanged.Clear();
  _onCompleted.Clear();
  _onRestarted.Clear();
  if (_batchToken) _bots->OnBotsBatchUpdated().Unsubscribe(_batchToken);
  _batchToken = 0;
  for (auto& [eventId, tracker] : _trackers) tracker->Dispose();
  _trackers.clear();
}

std::int32_t RatRaceStageController::BotProgressStep(const std::string& goalProgress) {
  const auto colon = goalProgress.find(':');
  if (colon == std::string::npos) return 1;
  // Only the second part counts: "a:5:x" reads "5".
  const std::string_view rest = std::string_view(goalProgress).substr(colon + 1);
  // Without a second colon, find gives npos and substr keeps the whole rest, so "a:5" also reads
  // "5". A string with no colon has already returned 1 without an error; one with an unusable
  // number logs and then falls back to 1.
  const std::optional<std::int32_t> step = rat_race_text::PositiveInt(rest.substr(0, rest.find(':')));
  if (!step) engine::Log::Error("[RatRaceStageController] Wrong goal progress value " + goalProgress + ", using 1");
  return step.value_or(1);
}

void RatRaceStageController::Shuffle(std::vector<std::string>& items) {
  // Four items take three draws, with m at 4, 3 and 2; an empty or single-item list takes none.
  // The upper bound of Range must be exclusive, since k equal to m would index past the end on the
  // first pass.
  for (std::size_t m = items.size(); m >= 2; --m) {
    const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m)));
    std::swap(items[k], items[m - 1]);
  }
}

// Both lookups come before the first change, so a failure leaves the old stage and its bots
// untouched. On success no tracker runs yet; the caller starts the tracking.
bool RatRaceStageController::TryCreateStage(const std::string& eventId, const std::string& stageId) {
  if (rat_race_text::IsBlank(eventId) || rat_race_text::IsBlank(stageId)) return false;
  RatRaceEventData eventData;
  if (!_events->TryGetEventData(eventId, eventData)) {
    LogMissingStageEvent(eventId);
    return false;
  }
  RatRaceStageData stage;
  if (!_stages->TryGetStage(stageId, stage)) {
    engine::Log::Error("[RatRaceStageController] Stage \"" + stageId + "\" not found");
    return false;
  }
  // Must come before the new bots are added, because it removes the bots whose ids are stored in
  // the run.
  ClearCurrentStage(eventId);
  _storage->SetStageId(eventId, stageId);
  _storage->SetStagePlayerPoints(eventId, 0);
  _storage->ClearLeaderboard(eventId);
  _storage->ClearFinishOrder(eventId);

  const std::int32_t step = BotProgressStep(eventData.GoalProgress);
  std::vector<std::string> created;
  // The bots of one stage do not share a nickname while the nickname list has names left.
  std::vector<std::string> nicknames;
  for (const std::string& groupId : stage.BotGroupIds) {
    if (rat_race_text::IsBlank(groupId)) continue;
    const std::optional<std::string> botId = _bots->CreateBot(eventId, groupId, step, &nicknames, nullptr);
    // A group that yields no bot is skipped, so the stage may begin with fewer bots than it has
    // groups.
    if (!botId || botId->empty()) continue;
    created.push_back(*botId);
    nicknames.push_back(_bots->GetBotNicknameKey(*botId));
  }
  // Makes the stored bot order independent of the group order. Ranking is not affected, as
  // RecalculateLeaderboard sorts by points and id.
  Shuffle(created);
  for (const std::string& botId : created) _storage->AddStageBot(eventId, botId);
  return true;
}

void RatRaceStageController::CreateStage(const std::string& eventId, const std::string& stageId) {
  TryCreateStage(eventId, stageId);
}

// Stops any earlier tracker first, so points are not counted twice. If the event data or the
// tracker cannot be had, the event is left without one.
void RatRaceStageController::StartTracker(const std::string& eventId) {
  StopTracker(eventId);
  RatRaceEventData eventData;
  if (!_events->TryGetEventData(eventId, eventData)) {
    LogMissingStageEvent(eventId);
    return;
  }
  std::shared_ptr<IRatRaceGoalTracker> tracker = _trackerFactory->Create(eventId, eventData.GoalProgress);
  if (!tracker) {
    engine::Log::Error("[RatRaceStageController] Can't create tracker for goal type " + eventData.GoalProgress + "!");
    return;
  }
  tracker->OnPointsEarned().Subscribe(this, &RatRaceStageController::OnPointsEarned);
  _trackers[eventId] = std::move(tracker);
}

void RatRaceStageController::StopTracker(const std::string& eventId) {
  const auto found = _trackers.find(eventId);
  if (found == _trackers.end()) return;
  // The local pointer keeps the tracker alive for the two calls after the erase; IsTracking
  // already answers false while they run.
  std::shared_ptr<IRatRaceGoalTracker> tracker = std::move(found->second);
  _trackers.erase(found);
  tracker->OnPointsEarned().UnsubscribeAll(this);
  tracker->Dispose();
}

void RatRaceStageController::SetBotUpdates(const std::string& eventId, bool enabled) {
  const std::vector<std::string> botIds = _storage->GetStageBots(eventId);
  for (const std::string& botId : botIds) _bots->SetBotUpdatesEnabled(botId, enabled);
}

void RatRaceStageController::StartStageTracking(const std::string& eventId) {
  StartTracker(eventId);
  SetBotUpdates(eventId, true);
}

void RatRaceStageController::StopStageTracking(const std::string& eventId) {
  StopTracker(eventId);
  SetBotUpdates(eventId, false);
}

// Removes the bots and their stored ids, but leaves the stage id, the player's points and the
// standings; TryCreateStage resets those itself.
void RatRaceStageController::ClearCurrentStage(const std::string& eventId) {
  StopTracker(eventId);
  RatRaceInstance run;
  if (_storage->TryGetEvent(eventId, run))
    for (const std::string& botId : run.BotIds) _bots->RemoveBot(botId);
  _storage->ClearStageBots(eventId);
}

bool RatRaceStageController::IsStageCompleted(const std::string& eventId) {
  return _storage->GetStagePlayerPoints(eventId) >= _stages->GetGoalComplete(_storage->GetStageId(eventId));
}

void RatRaceStageController::OnPointsEarned(const std::string& eventId, std::int32_t points) {
  // Points that arrive after the goal is reached are dropped, which also keeps the completion
  // event to one per stage.
  if (IsStageCompleted(eventId)) return;
  // Summed in 64 bits so that it cannot wrap: 2147483000 + 1000 is capped at 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(_storage->GetStagePlayerPoints(eventId)) + points;
  const auto total = static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
  // Stored before the recalculation, which reads the player's points back from the storage.
  _storage->SetStagePlayerPoints(eventId, total);
  _bots->ProcessPlayerProgress(eventId, total);
  RecalculateLeaderboard(eventId);
  _onProgressChanged.Raise(eventId);
  if (!IsStageCompleted(eventId)) return;
  // Tracker and bots stop before the event is raised. A listener may call AdvanceStage at once,
  // and stopping afterwards would shut down the stage it has just started.
  StopTracker(eventId);
  SetBotUpdates(eventId, false);
  _onCompleted.Raise(eventId);
}

void RatRaceStageController::OnBotsBatchUpdated() {
  // The ids are collected first because the recalculation writes to the storage and listeners may
  // change runs, which must not happen during the walk over AllEvents.
  std::vector<std::string> withBots;
  for (const auto& [eventId, run] : _storage->AllEvents())
    if (!run.BotIds.empty()) withBots.push_back(eventId);
  for (const std::string& eventId : withBots) {
    RecalculateLeaderboard(eventId);
    _onProgressChanged.Raise(eventId);
  }
}

// Rebuilds the standings from the saved finish order and the current points. Take goal 100, saved
// finish order b2, and points b1 130, b2 100, b3 40, b4 0. b2 stays first, b1 joins the finish
// order behind it, b3 is listed without finishing, and b4 is left out: the leaderboard is b2, b1,
// b3.
void RatRaceStageController::RecalculateLeaderboard(const std::string& eventId) {
  RatRaceInstance run;
  if (!_storage->TryGetEvent(eventId, run) || run.CurrentStageId.empty()) return;
  const std::int32_t goal = _stages->GetGoalComplete(run.CurrentStageId);

  std::map<std::string, std::int32_t> points{{kStagePlayerId, run.PlayerPoints}};
  for (const std::string& botId : run.BotIds) points[botId] = _bots->GetBotPoints(botId);

  std::vector<std::string> ranked;
  // Whoever has no points yet gets no place, so GetPlayerPlace is empty until the player scores.
  for (const auto& [id, value] : points)
    if (value >= 1) ranked.push_back(id);
  // The map is ordered by id, so a stable sort by points leaves equal points in ordinal id order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](const std::string& a, const std::string& b) { return points[a] > points[b]; });

  std::vector<std::string> finishOrder;
  // Keeps earlier finishers in their order and drops ids that are no longer in the stage or have
  // no points.
  for (const std::string& id : run.FinishOrder) {
    const auto found = points.find(id);
    if (found != points.end() && found->second >= 1) finishOrder.push_back(id);
  }
  std::vector<std::string> leaderboard = finishOrder;
  for (const std::string& id : ranked) {
    if (std::find(finishOrder.begin(), finishOrder.end(), id) != finishOrder.end()) continue;
    // When several cross the goal within one recalculation, they enter the finish order in ranked
    // order, the higher points first.
    if (points[id] >= goal) finishOrder.push_back(id);
    leaderboard.push_back(id);
  }
  _storage->SetFinishOrder(eventId, std::move(finishOrder));
  _storage->SetLeaderboard(eventId, std::move(leaderboard));
}

// Places count from 1; an id that is not on the leaderboard has none.
std::optional<std::int32_t> RatRaceStageController::PlaceOf(const std::string& eventId, const std::string& id) const {
  const std::vector<std::string>& leaderboard = _storage->GetLeaderboard(eventId);
  const auto found = std::find(leaderboard.begin(), leaderboard.end(), id);
  if (found == leaderboard.end()) return std::nullopt;
  return static_cast<std::int32_t>(found - leaderboard.begin()) + 1;
}

std::optional<std::int32_t> RatRaceStageController::GetBotPlace(const std::string& eventId, const std::string& botId) {
  return PlaceOf(eventId, botId);
}

std::optional<std::int32_t> RatRaceStageController::GetPlayerPlace(const std::string& eventId) {
  return PlaceOf(eventId, kStagePlayerId);
}

void RatRaceStageController::AdvanceStage(const std::string& eventId) {
  const std::string currentId = _storage->GetStageId(eventId);
  std::string nextId = currentId;
  RatRaceStageData stage;
  if (_stages->TryGetStage(currentId, stage) && !stage.PositionRewards.empty()) {
    // Read before TryCreateStage, which clears the leaderboard.
    const std::optional<std::int32_t> place = GetPlayerPlace(eventId);
    const std::size_t last = stage.PositionRewards.size() - 1;
    // Place 2 of 3 rows gives row 1; no place, or one beyond the table, gives the last row. A row
    // with an empty GoToStage keeps nextId at the current stage, which is then played again.
    const std::size_t row = place && static_cast<std::size_t>(*place) <= stage.PositionRewards.size()
                                ? static_cast<std::size_t>(*place - 1)
                                : last;
    if (!stage.PositionRewards[row].GoToStage.empty()) nextId = stage.PositionRewards[row].GoToStage;
  }
  // When the next stage cannot be made the finished stage stays frozen: restarting its tracking would let
  // its bots run on while the player's points are ignored.
  if (!TryCreateStage(eventId, nextId)) {
    StopStageTracking(eventId);
    engine::Log::Error("[RatRaceStageController] Stage \"" + nextId + "\" of event \"" + eventId +
                       "\" could not begin; the finished stage stays as it is");
    return;
  }
  StartTracker(eventId);
  SetBotUpdates(eventId, true);
  // Raised after the tracker and the bots are started, so listeners meet the new stage already
  // running. The restart event also comes when the run moves to a different stage.
  _onProgressChanged.Raise(eventId);
  _onRestarted.Raise(eventId);
}
