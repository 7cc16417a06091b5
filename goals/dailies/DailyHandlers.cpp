/*
 * Keeps the task list of a period and moves it through its life: tasks are loaded or drawn,
 * activated, completed when their progress is full, and saved. Initialize runs in a fixed order:
 * drop the old tasks, load the saved ones, replace them if their period or season is over, then
 * complete those already at full progress. The common and weekly periods reset by a timer that
 * Tick drives, the seasonal one by a change of the season's event id. Save hands the whole list to
 * storage, and listeners hear of changes through DailiesChanged and DailyDetailsChanged.
 */
#include "goals/dailies/DailyHandlers.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "core/MEvent.h"
#include "core/TimeManager.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "features/passes/dromakpass/IDromakPassDataProvider.h"
#include "features/passes/dromakpass/IDromakPassSeasonDataProvider.h"
#include "goals/IDailyLocalizationProvider.h"
#include "platform/notifications/NotificationsManager.h"

namespace {

constexpr float CheckIntervalSeconds = 5.0f;

bool Holds(const std::vector<DailyRef>& dailies, const std::string& dailyId) {
  return std::any_of(dailies.begin(), dailies.end(), [&](const DailyRef& d) { return d->info.DailyID == dailyId; });
}

}  // namespace

// ---- shared

void DailyHandlerBase::Clear() {
  for (const DailyRef& daily : _dailies) daily->Deactivate();
  _dailies.clear();
}

void DailyHandlerBase::ClearKeepingUnclaimed() {
  std::vector<DailyRef> kept;
  for (const DailyRef& daily : _dailies) {
    if (daily->state == EDailyState::Completed) {
      // The flag makes the manager remove the task when it is claimed, rather than keep it as
      // Claimed until the next reset.
      daily->CarriedOver = true;
      kept.push_back(daily);
    } else {
      daily->Deactivate();
    }
  }
  _dailies = std::move(kept);
}

// Rebuilds the tasks from storage. An entry is skipped when its definition is gone, its goal data
// is missing or its goal kind has no tracker; it is then absent from the next Save.
void DailyHandlerBase::Load() {
  _dailies.clear();
  for (const DailyData& saved : Saved()) {
    const auto info = _dataProvider->GetDailyInfo(saved.DailyID);
    if (!info) continue;
    const std::type_info* expected = EventTrackerTypeExtensions::GetTrackerDataType(info->Goal.type);
    if (!saved.GoalData || !expected) continue;
    const auto& goalData = *saved.GoalData;
    // Progress saved for another goal kind, as when the definition changed since, must not reach a
    // tracker that expects a different data type.
    if (typeid(goalData) != *expected) continue;
    auto daily = std::make_shared<Daily>();
    daily->Init(*info);
    if (!daily->goalEvent) continue;
    daily->state = saved.State;
    daily->CarriedOver = saved.CarriedOver;
    daily->SetGoal(saved.GoalData);
    _dailies.push_back(std::move(daily));
  }
  // Trackers start only once the list is whole: a progress callback ends in Save, which would
  // overwrite storage with a partial list.
  for (const DailyRef& daily : _dailies) daily->Activate();
}

void DailyHandlerBase::Generate() {
  std::vector<DailyInfoData> available = AvailableInfos();
  std::erase_if(available, [this](const DailyInfoData& info) { return Holds(_dailies, info.DailyID); });
  if (available.empty()) {
    engine::Log::Warning(NothingToDrawWarning());
    return;
  }
  // With a limit of 3 and 5 tasks available n is 3, with 2 available it is 2; a negative limit
  // counts as 0.
  const int n = std::min<int>(std::max(Limit(), 0), static_cast<int>(available.size()));
  for (int i = 0; i < n; ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(available.size()));
    DailyInfoData info = std::move(available[at]);
    // Taking the drawn entry out is what keeps the same task from being drawn twice.
    available.erase(available.begin() + at);
    auto daily = std::make_shared<Daily>();
    daily->Init(std::move(info));
    // A goal kind without a tracker class can never complete: it is not drawn.
    if (!daily->goalEvent) continue;
    daily->Activate();
    Report("get", daily->info.DailyID);
    _dailies.push_back(std::move(daily));
  }
  Save();
}

void DailyHandlerBase::CheckCompletion() {
  bool changed = false;
  for (const DailyRef& daily : _dailies) {
    if (daily->state != EDailyState::Active || daily->Progress() < 1) continue;
    // The state changes before the event goes out, so a listener that leads back here finds the
    // task no longer Active and does not report it twice.
    daily->state = EDailyState::Completed;
    PlayEvent_DailyComplete completed;
    completed.dailyID = daily->info.DailyID;
    MEvent::Trigger(completed);
    Report("complete", daily->info.DailyID);
    changed = true;
  }
  if (changed) Save();
}

void DailyHandlerBase::Report(const char* status, const std::string& dailyId) {
  Analytics::Data::DailyDetails details;
  details.MechanicDetail = static_cast<EMechanicDetail>(MechanicDetail());
  details.ObjectName = dailyId;
  details.Status = status;
  details.Action = "quest";
  DailyDetailsChanged.Raise(details);
}

void DailyHandlerBase::Save() {
  std::vector<DailyData> list;
  list.reserve(_dailies.size());
  for (const DailyRef& daily : _dailies) {
    DailyData data;
    data.DailyID = daily->info.DailyID;
    data.DailyType = daily->info.DailyType;
    data.State = daily->state;
    data.GoalData = daily->GetGoal();
    data.CarriedOver = daily->CarriedOver;
    list.push_back(std::move(data));
  }
  Store(std::move(list));
}

bool DailyHandlerBase::HasUnclaimed() const {
  return std::any_of(_dailies.begin(), _dailies.end(),
                     [](const DailyRef& d) { return d->state == EDailyState::Completed; });
}

void DailyHandlerBase::Add(DailyRef daily) {
  if (!daily) return;
  _dailies.push_back(std::move(daily));
  Save();
}

void DailyHandlerBase::Remove(const DailyRef& daily) {
  const auto found = std::find(_dailies.begin(), _dailies.end(), daily);
  if (found == _dailies.end()) return;
  (*found)->Deactivate();
  _dailies.erase(found);
  Save();
}

// ---- scheduled

engine::TimeSpan ScheduledDailyHandler::TimeRemaining() const {
  return _scheduler ? _scheduler->TimeRemaining() : engine::TimeSpan::Zero();
}

void ScheduledDailyHandler::Tick() {
  if (_scheduler) _scheduler->Tick();
}

void ScheduledDailyHandler::ForceResetIn(engine::TimeSpan span) {
  // The new timer replaces the running one; the stored reset time stays as it was, so the next
  // Initialize goes back to the normal schedule.
  _scheduler.emplace();
  _scheduler->ScheduleIn(span, [this] { Reset(); }, CheckIntervalSeconds);
}

void ScheduledDailyHandler::SetUpScheduler() {
  const engine::TimeSpan duration = engine::TimeSpan::FromSeconds(DurationSeconds());
  engine::TimeSpan left = duration - (TimeManager::UtcNow() - LastReset());
  // For a period of 86400 seconds last reset 30000 ago, 56400 are left. A reset 90000 ago gives
  // -3600, replaced by a full period; ResetIfNeeded then resets at once.
  if (left <= engine::TimeSpan::Zero()) left = duration;
  _scheduler.emplace();
  _scheduler->ScheduleIn(left, [this] { Reset(); }, CheckIntervalSeconds);
}

void ScheduledDailyHandler::ResetIfNeeded() {
  const engine::TimeSpan duration = engine::TimeSpan::FromSeconds(DurationSeconds());
  // An empty list also resets, which gives a new player the first tasks without waiting for the
  // period to end.
  if (TimeManager::UtcNow() - LastReset() >= duration || _dailies.empty()) Reset();
}

void ScheduledDailyHandler::Reset() {
  SetLastReset(TimeManager::UtcNow());
  // The next period runs from now, not from when the last one was due to end, so a late reset
  // shifts the schedule.
  _scheduler.emplace();
  _scheduler->ScheduleIn(engine::TimeSpan::FromSeconds(DurationSeconds()), [this] { Reset(); },
                         CheckIntervalSeconds);
  // A completed task's reward is not lost with its period: it stays, claimable, until claimed.
  ClearKeepingUnclaimed();
  Generate();
  // With nothing to draw the kept tasks are still saved without the ones that left.
  Save();
  DailiesChanged.Raise();
}

// ---- common

int CommonDailyHandler::MechanicDetail() const { return static_cast<int>(EMechanicDetail::Daily); }
int CommonDailyHandler::Limit() const { return _passDataProvider->GetDailyQuestLimit(); }
int CommonDailyHandler::DurationSeconds() const { return _passDataProvider->GetDailyDuration(); }

void CommonDailyHandler::Initialize() {
  Clear();
  Load();
  SetUpScheduler();
  ResetIfNeeded();
  // Loaded progress may already be full, for which no further callback need come.
  CheckCompletion();
  if (NotificationsManager* notifications = NotificationsManager::Inst.get())
    notifications->ClearNotificationsByType(NotificationType::Dailies);
}

void CommonDailyHandler::ScheduleResetNotification() {
  NotificationsManager* notifications = NotificationsManager::Inst.get();
  if (!notifications || !notifications->Current) return;
  NotificationArgs args;
  args.Type = NotificationType::Dailies;
  args.Text = _localization ? _localization->DailiesNotificationResetKey() : std::string();
  // Due when the running period ends: with two hours left, two hours from now.
  args.DateTime = engine::DateTime::Now() + TimeRemaining();
  args.Id = NotificationId;
  notifications->ScheduleNotification(args);
}

// ---- weekly

int WeeklyDailyHandler::MechanicDetail() const { return static_cast<int>(EMechanicDetail::Weekly); }
int WeeklyDailyHandler::Limit() const { return _passDataProvider->GetWeeklyQuestLimit(); }
int WeeklyDailyHandler::DurationSeconds() const { return _passDataProvider->GetWeeklyDuration(); }

void WeeklyDailyHandler::Initialize() {
  Clear();
  Load();
  SetUpScheduler();
  ResetIfNeeded();
  CheckCompletion();
}

// ---- seasonal

int SeasonalDailyHandler::MechanicDetail() const { return static_cast<int>(EMechanicDetail::Seasonal); }
int SeasonalDailyHandler::Limit() const { return _passDataProvider->GetSeasonalQuestLimit(); }

void SeasonalDailyHandler::Initialize() {
  Clear();
  Load();
  ResetIfSeasonChanged();
  CheckCompletion();
}

void SeasonalDailyHandler::ResetIfSeasonChanged() {
  const auto season = _seasonDataProvider ? _seasonDataProvider->GetCurrentSeason() : std::nullopt;
  // Without a known season the loaded tasks stay as they are.
  if (!season || season->EventID.empty()) return;
  const std::string stored = _storage->CurrentEventId();
  // An id stored without any task stands for no draw: older saves carry "1" before any season was drawn.
  const bool drawn = !stored.empty() && !(stored == "1" && _storage->Seasonals().empty());
  if (drawn && season->EventID == stored) return;
  _storage->SetCurrentEventId(season->EventID);
  // Unlike a timed reset, a new season also drops completed tasks that were not claimed.
  Clear();
  Generate();
  DailiesChanged.Raise();
}

void SeasonalDailyHandler::ForceReset() {
  // Draws again within the same season and leaves the stored event id alone.
  Clear();
  Generate();
  DailiesChanged.Raise();
}
