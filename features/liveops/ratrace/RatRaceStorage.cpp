/*
 * Reads and writes the rat race save held in Model, where a run is stored under its event id.
 * Model may be absent: reads then give an empty or default answer, while creating an event,
 * setting a flag or changing the pending list builds it through Ensure. The setters for a run look
 * it up with Find or FindLogged, change it in place and then call InvokeOnChange, so the notice
 * follows the change. Beside the model, _eventByBot answers which event a bot belongs to;
 * AddStageBot and ClearStageBots keep it current, and OnValidateData fills it from the stored
 * runs.
 */
#include "features/liveops/ratrace/RatRaceStorage.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/Log.h"

namespace {
// Empty results for the getters that return a reference. With no model or no run there is no
// container to refer to, and a temporary would dangle once the getter returned.
const std::map<std::string, RatRaceInstance> kNoRatRaceRuns;
const std::vector<std::string> kNoRatRaceIds;
}  // namespace

// Builds a default model the first time a write needs one. It sends no change notice itself; that
// is left to the caller, after its edit.
RatRaceModel& RatRaceStorage::Ensure() {
  if (!Model) Model = std::make_shared<RatRaceModel>();
  return *Model;
}

// The pointer leads into the map entry itself, so edits through it change the save. Adding other
// events leaves it valid, as std::map does not move its entries; erasing this event ends it.
RatRaceInstance* RatRaceStorage::Find(const std::string& eventId) {
  if (!Model) return nullptr;
  const auto found = Model->EventsById.find(eventId);
  return found == Model->EventsById.end() ? nullptr : &found->second;
}

// The same lookup for the const getters. They cannot alter the run, and a missing one is not
// logged.
const RatRaceInstance* RatRaceStorage::Find(const std::string& eventId) const {
  if (!Model) return nullptr;
  const auto found = Model->EventsById.find(eventId);
  return found == Model->EventsById.end() ? nullptr : &found->second;
}

RatRaceInstance* RatRaceStorage::FindLogged(const std::string& eventId) {
  RatRaceInstance* run = Find(eventId);
  // The insert reports true only for an id not yet in the set. Two GetStatus calls for an unknown
  // "a" log one error, and a later SetStageId for "a" logs none. Ids are not taken out again, so
  // this holds even if "a" is created and removed in between.
  if (!run && _reportedMissing.insert(eventId).second)
    engine::Log::Error("[RatRaceStorage] No event with id '" + eventId + "'.");
  return run;
}

// The flags are written when they change, so a flag set just before the app is killed is not lost.
void RatRaceStorage::SetFlag(bool RatRaceModel::*flag, bool value) {
  // The member pointer lets one body serve the three flags. Ensure runs before the comparison, so
  // even an unchanged value leaves a model in place, though without a change notice.
  RatRaceModel& model = Ensure();
  if (model.*flag == value) return;
  model.*flag = value;
  InvokeOnChange();
}

// With no model the flag reads as false, so the tutorial counts as not yet done.
bool RatRaceStorage::IsHardTutorialCompleted() const { return Model && Model->IsHardTutorialShown; }
void RatRaceStorage::SetHardTutorialCompleted(bool value) { SetFlag(&RatRaceModel::IsHardTutorialShown, value); }
bool RatRaceStorage::IsSoftTutorialMilestoneCompleted() const { return Model && Model->IsSoftTutorialMilestoneShown; }
void RatRaceStorage::SetSoftTutorialMilestoneCompleted(bool value) {
  SetFlag(&RatRaceModel::IsSoftTutorialMilestoneShown, value);
}
bool RatRaceStorage::IsSoftTutorialStageRestartCompleted() const {
  return Model && Model->IsSoftTutorialStageRestartShown;
}
void RatRaceStorage::SetSoftTutorialStageRestartCompleted(bool value) {
  SetFlag(&RatRaceModel::IsSoftTutorialStageRestartShown, value);
}

// Refers to the live map, not a copy. A caller that removes the event it is visiting invalidates
// its own iterator.
const std::map<std::string, RatRaceInstance>& RatRaceStorage::AllEvents() const {
  return Model ? Model->EventsById : kNoRatRaceRuns;
}

// Refers to the live list, which SetEndedWindowPending may reallocate or shift. Copy it before a
// loop that changes pending ids.
const std::vector<std::string>& RatRaceStorage::PendingEndedWindowEventIds() const {
  return Model ? Model->PendingEndedWindowEventIds : kNoRatRaceIds;
}

bool RatRaceStorage::IsEndedWindowPending(const std::string& eventId) const {
  const auto& ids = PendingEndedWindowEventIds();
  return std::find(ids.begin(), ids.end(), eventId) != ids.end();
}

void RatRaceStorage::SetEndedWindowPending(const std::string& eventId, bool pending) {
  // Keeps the list free of duplicates and silent when nothing changes: marking "a" pending twice
  // gives one entry and one notice. Clearing an id that is not listed also ends here, before
  // Ensure could build a model.
  if (IsEndedWindowPending(eventId) == pending) return;
  auto& ids = Ensure().PendingEndedWindowEventIds;
  // New ids go to the back and removal keeps the order of the rest, so {a, b, c} without b becomes
  // {a, c}.
  if (pending)
    ids.push_back(eventId);
  else
    ids.erase(std::remove(ids.begin(), ids.end(), eventId), ids.end());
  InvokeOnChange();
}

bool RatRaceStorage::IsEventExists(const std::string& eventId) const { return Find(eventId) != nullptr; }

// Copies the run out, so later changes in the storage do not show in the copy. When it returns
// false, the caller's instance is left untouched.
bool RatRaceStorage::TryGetEvent(const std::string& eventId, RatRaceInstance& instance) const {
  const RatRaceInstance* run = Find(eventId);
  if (!run) return false;
  instance = *run;
  return true;
}

void RatRaceStorage::CreateEvent(const std::string& eventId) {
  if (IsEventExists(eventId))
    engine::Log::Error("[RatRaceStorage] event " + eventId + " already exists and will be overwritten!");
  // Inserts a new run or resets an existing one to its defaults. The error above does not stop the
  // overwrite, so callers that want to keep a run must check IsEventExists first.
  Ensure().EventsById[eventId] = RatRaceInstance{};
  InvokeOnChange();
}

void RatRaceStorage::RemoveEvent(const std::string& eventId) {
  // The erase count is 0 for an unknown id, so only a real removal sends a notice.
  if (Model && Model->EventsById.erase(eventId) > 0) InvokeOnChange();
}

// A setter does not create the run. With an unknown id the value is dropped and no notice is sent,
// so CreateEvent has to come first.
void RatRaceStorage::SetStatus(const std::string& eventId, ERatRaceStatus status) {
  if (RatRaceInstance* run = FindLogged(eventId)) {
    run->Status = status;
    InvokeOnChange();
  }
}

// A missing run also reads as NotStarted; use IsEventExists to tell the two apart.
ERatRaceStatus RatRaceStorage::GetStatus(const std::string& eventId) {
  const RatRaceInstance* run = FindLogged(eventId);
  return run ? run->Status : ERatRaceStatus::NotStarted;
}

void RatRaceStorage::SetPeriodId(const std::string& eventId, const std::string& periodId) {
  if (RatRaceInstance* run = FindLogged(eventId)) {
    run->PeriodId = periodId;
    InvokeOnChange();
  }
}

std::string RatRaceStorage::GetPeriodId(const std::string& eventId) {
  const RatRaceInstance* run = FindLogged(eventId);
  return run ? run->PeriodId : std::string();
}

void RatRaceStorage::SetStageId(const std::string& eventId, const std::string& stageId) {
  if (RatRaceInstance* run = FindLogged(eventId)) {
    run->CurrentStageId = stageId;
    InvokeOnChange();
  }
}

// The points replace the stored value and are not added to it: setting 5 and then 8 leaves 8.
void RatRaceStorage::SetStagePlayerPoints(const std::string& eventId, std::int32_t points) {
  if (RatRaceInstance* run = FindLogged(eventId)) {
    run->PlayerPoints = points;
    InvokeOnChange();
  }
}

std::string RatRaceStorage::GetStageId(const std::string& eventId) {
  const RatRaceInstance* run = FindLogged(eventId);
  return run ? run->CurrentStageId : std::string();
}

std::int32_t RatRaceStorage::GetStagePlayerPoints(const std::string& eventId) {
  const RatRaceInstance* run = FindLogged(eventId);
  return run ? run->PlayerPoints : 0;
}

void RatRaceStorage::AddStageBot(const std::string& eventId, const std::string& botId) {
  RatRaceInstance* run = FindLogged(eventId);
  if (!run) return;
  // A bot is listed once per run. Adding it again changes neither the list nor the index, but the
  // notice below is still sent.
  if (std::find(run->BotIds.begin(), run->BotIds.end(), botId) == run->BotIds.end()) {
    run->BotIds.push_back(botId);
    // Written together with the list, so a lookup by bot needs no scan over the runs. A bot id
    // leads to one event, the last one it was added to.
    _eventByBot[botId] = eventId;
  }
  InvokeOnChange();
}

const std::vector<std::string>& RatRaceStorage::GetStageBots(const std::string& eventId) {
  const RatRaceInstance* run = FindLogged(eventId);
  return run ? run->BotIds : kNoRatRaceIds;
}

void RatRaceStorage::ClearStageBots(const std::string& eventId) {
  RatRaceInstance* run = Find(eventId);
  if (!run) return;
  // The index entries go first, because the list cleared below is what tells which bots to erase.
  for (const std::string& botId : run->BotIds) _eventByBot.erase(botId);
  run->BotIds.clear();
  InvokeOnChange();
}

// Answers from the index alone, without reading the model. On false the output string keeps its
// old value.
bool RatRaceStorage::TryGetEventIdByBotId(const std::string& botId, std::string& eventId) const {
  const auto found = _eventByBot.find(botId);
  if (found == _eventByBot.end()) return false;
  eventId = found->second;
  return true;
}

// An empty list can mean no such run or no order stored yet.
const std::vector<std::string>& RatRaceStorage::GetFinishOrder(const std::string& eventId) const {
  const RatRaceInstance* run = Find(eventId);
  return run ? run->FinishOrder : kNoRatRaceIds;
}

// The list is taken by value and moved in, so a caller that passes a temporary or a moved vector
// avoids a copy.
void RatRaceStorage::SetFinishOrder(const std::string& eventId, std::vector<std::string> order) {
  if (RatRaceInstance* run = FindLogged(eventId)) {
    run->FinishOrder = std::move(order);
    InvokeOnChange();
  }
}

void RatRaceStorage::ClearFinishOrder(const std::string& eventId) {
  if (RatRaceInstance* run = Find(eventId)) {
    run->FinishOrder.clear();
    InvokeOnChange();
  }
}

const std::vector<std::string>& RatRaceStorage::GetLeaderboard(const std::string& eventId) const {
  const RatRaceInstance* run = Find(eventId);
  return run ? run->Leaderboard : kNoRatRaceIds;
}

void RatRaceStorage::SetLeaderboard(const std::string& eventId, std::vector<std::string> leaderboard) {
  if (RatRaceInstance* run = FindLogged(eventId)) {
    run->Leaderboard = std::move(leaderboard);
    InvokeOnChange();
  }
}

void RatRaceStorage::ClearLeaderboard(const std::string& eventId) {
  if (RatRaceInstance* run = Find(eventId)) {
    run->Leaderboard.clear();
    InvokeOnChange();
  }
}

// The personal setters use the quiet lookup: for a missing run they do nothing, with neither an
// error nor a notice.
void RatRaceStorage::SetPersonalMilestoneId(const std::string& eventId, const std::string& milestoneId) {
  if (RatRaceInstance* run = Find(eventId)) {
    run->PersonalMilestoneId = milestoneId;
    InvokeOnChange();
  }
}

void RatRaceStorage::SetPersonalProgress(const std::string& eventId, std::int32_t points) {
  if (RatRaceInstance* run = Find(eventId)) {
    run->PersonalPoints = points;
    InvokeOnChange();
  }
}

void RatRaceStorage::SetPersonalMilestoneIndex(const std::string& eventId, std::int32_t index) {
  if (RatRaceInstance* run = Find(eventId)) {
    run->PersonalMilestoneIndex = index;
    InvokeOnChange();
  }
}

void RatRaceStorage::SetPersonalMilestoneCompleted(const std::string& eventId, bool completed) {
  if (RatRaceInstance* run = Find(eventId)) {
    run->PersonalMilestoneCompleted = completed;
    InvokeOnChange();
  }
}

std::string RatRaceStorage::GetPersonalMilestoneId(const std::string& eventId) const {
  const RatRaceInstance* run = Find(eventId);
  return run ? run->PersonalMilestoneId : std::string();
}

std::int32_t RatRaceStorage::GetPersonalProgress(const std::string& eventId) const {
  const RatRaceInstance* run = Find(eventId);
  return run ? run->PersonalPoints : 0;
}

// Gives 0 for a missing run as well as for a stored index of 0.
std::int32_t RatRaceStorage::GetPersonalMilestoneIndex(const std::string& eventId) const {
  const RatRaceInstance* run = Find(eventId);
  return run ? run->PersonalMilestoneIndex : 0;
}

bool RatRaceStorage::GetPersonalMilestoneCompleted(const std::string& eventId) const {
  const RatRaceInstance* run = Find(eventId);
  return run && run->PersonalMilestoneCompleted;
}

// Every bot of every stored run finds its event again; entries already indexed stay.
void RatRaceStorage::OnValidateData() {
  // Without a model the index is left as it is. Otherwise a run "e1" with bots b1 and b2 gives b1
  // to e1 and b2 to e1; if two runs list the same bot, the later one in event id order wins.
  if (!Model) return;
  for (const auto& [eventId, run] : Model->EventsById)
    for (const std::string& botId : run.BotIds) _eventByBot[botId] = eventId;
}
