/*
 * Keeps one raid alive per refresh period: it creates a raid from a random unlocked event, lets it
 * expire at a set time of day and replaces it once the player is on the board. Nothing is timed
 * until Initialize, which waits for the game to be ready, checks the saved raid and then starts
 * one of two waits. The expiry wait runs while a raid exists; the new-raid wait listens for the
 * board while none does. All raid data lives in the storage, so the status saved there decides
 * which path is taken.
 */
#include "features/raids/RaidSystemController.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/raids/IGameSession.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidEventsDataProvider.h"
#include "features/raids/IRaidMainDataProvider.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/QaTraceRaid.h"
#include "ui/IHudState.h"

RaidSystemController::RaidSystemController(std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IRaidController> raid,
                                           std::shared_ptr<IRaidEventsDataProvider> events,
                                           std::shared_ptr<IRaidMainDataProvider> main,
                                           std::shared_ptr<IUniversalConditionsController> conditions,
                                           std::shared_ptr<IHudState> hud, std::shared_ptr<IGameSession> session,
                                           engine::TimeSpan refreshTimeUtc)
    : _storage(std::move(storage)),
      _raid(std::move(raid)),
      _events(std::move(events)),
      _main(std::move(main)),
      _conditions(std::move(conditions)),
      _hud(std::move(hud)),
      _session(std::move(session)),
      _refreshTime(refreshTimeUtc) {
  _raid->OnStarted().Subscribe(this, [this] { OnRaidStarted(); });
  _raid->OnCompleted().Subscribe(this, [this] { OnRaidCompleted(); });
}

RaidSystemController::~RaidSystemController() { Dispose(); }

// The refresh moment on the day of the given time. Only hours and minutes count: a refresh time of
// 05:30:45 gives 05:30:00.
engine::DateTime RaidSystemController::RefreshMomentOf(engine::DateTime time, engine::TimeSpan refreshTime) {
  return time.Date() + engine::TimeSpan::FromHours(refreshTime.Hours()) +
         engine::TimeSpan::FromMinutes(refreshTime.Minutes());
}

// Strictly after the given time. With a refresh at 05:30, 04:00 gives 05:30 the same day, while
// 05:30 itself gives 05:30 the next day.
engine::DateTime RaidSystemController::NextRefreshAfter(engine::DateTime time, engine::TimeSpan refreshTime) {
  const engine::DateTime moment = RefreshMomentOf(time, refreshTime);
  return time < moment ? moment : moment.AddDays(1);
}

// A raid lasts until the first refresh after its creation, not for a full day: with a refresh at
// 05:30, one made at 04:00 expires 90 minutes later.
bool RaidSystemController::IsExpired(engine::DateTime created, engine::DateTime now, engine::TimeSpan refreshTime) {
  // ClearRaid writes this value when there is no raid. Leaving here also avoids adding a day to
  // the largest date.
  if (created == engine::DateTime::MaxValue()) return false;
  return now >= NextRefreshAfter(created, refreshTime);
}

ERaidStatus RaidSystemController::Status() const { return _storage->RaidStatus(); }
std::int32_t RaidSystemController::MaxCompletedDifficulty() const { return _storage->MaxCompletedDifficulty(); }

// Checks the feature as a whole. The events' own unlock conditions are checked in
// TryCreateNewRaid, which can therefore still fail after this returns true.
bool RaidSystemController::IsRaidAvailable() const {
  if (_events->GetAllEvents().empty()) return false;
  const auto data = _main->Data();
  return data && _conditions->IsConditionSatisfied(data->UnlockCondition());
}

engine::TimeSpan RaidSystemController::GetTimeUntilRefresh() const {
  const engine::DateTime now = TimeManager::UtcNow();
  return std::max(NextRefreshAfter(now, _refreshTime) - now, engine::TimeSpan());
}

void RaidSystemController::SetStatus(ERaidStatus status) {
  if (_storage->RaidStatus() == status) return;
  _storage->SetRaidStatus(status);
  QA_TRACE(QaTraceRaid::Status(status, {}));
  // Raised only on a real change and after the save, so listeners read the new status.
  _onStatusChanged.Raise();
}

// Resets what belongs to the current raid but keeps the highest completed and last unlocked
// difficulty, which outlive it. The status changes first, so a status listener runs while the
// other fields still hold the old raid.
void RaidSystemController::ClearRaid() {
  SetStatus(ERaidStatus::NotCreated);
  _storage->SetRaidId(std::string());
  _storage->SetCurrentStage(0);
  QA_TRACE(QaTraceRaid::Stage(0, "clear"));
  _storage->SetAttemptsOnCurrentStage(0);
  _storage->SetSessionsOnCurrentStage(0);
  _storage->SetDifficulty(0);
  _storage->SetRewardMultiplier(1);
  _storage->SetLocationId(std::string());
  _storage->SetCreatedTimeUtc(engine::DateTime::MaxValue());
  _storage->ClearDromakInfo();
  _storage->ClearActivePerks();
  _storage->ClearSelectedDromakIds();
  _storage->SetPerksAdsBoughtCount(0);
  _storage->SetPerksUnclaimedCount(0);
  _storage->SetRevivesBoughtCount(0);
  _storage->SetIsAdsHealUsed(false);
  _storage->SetIsBattleInProgress(false);
}

// Clears first, so a failed attempt leaves the status at NotCreated and the creation can be tried
// again.
bool RaidSystemController::TryCreateNewRaid() {
  ClearRaid();
  const std::vector<RaidEventData> events = _events->GetAllEvents();
  if (events.empty()) {
    engine::Log::Error("[RaidSystemController] No raid events available!");
    return false;
  }
  // Pointers into the local events list, which must stay unchanged until the chosen event has been
  // read.
  std::vector<const RaidEventData*> unlocked;
  for (const RaidEventData& event : events)
    if (_conditions->IsConditionSatisfied(event.ConditionUnlock)) unlocked.push_back(&event);
  if (unlocked.empty()) {
    engine::Log::Warning("[RaidSystemController] No unlocked raids available!");
    return false;
  }
  // The upper bound has to be exclusive: with three unlocked events the index is 0, 1 or 2.
  const RaidEventData& chosen = *unlocked[engine::Random::Range(0, static_cast<int>(unlocked.size()))];
  _storage->SetRaidId(chosen.RaidID);
  _storage->SetLocationId(chosen.Location);
  _storage->SetDifficulty(0);
  _storage->SetRewardMultiplier(1);
  _storage->SetCurrentStage(1);
  QA_TRACE(QaTraceRaid::Stage(1, "create"));
  // The session in which the raid is made counts as its first.
  _storage->SetSessionsOnCurrentStage(1);
  _storage->SetCreatedTimeUtc(TimeManager::UtcNow());
  // Set after the other fields, so a status listener finds a complete raid.
  SetStatus(ERaidStatus::NotStarted);
  StartExpiryWait();
  return true;
}

void RaidSystemController::ReplaceRaid() {
  ClearRaid();
  // A raid that could not be made now is tried again at the next return to the board.
  if (!TryCreateNewRaid()) StartNewRaidWait();
}

void RaidSystemController::CancelExpiryWait() {
  if (!_expiryWait) return;
  _expiryWait->Cancel();
  _expiryWait->Dispose();
  _expiryWait.reset();
}

// Keeps at most one expiry wait: the old one is cancelled before a new source is made, otherwise
// two waits could each replace the raid.
void RaidSystemController::StartExpiryWait() {
  if (_disposed) return;
  CancelExpiryWait();
  _expiryWait.emplace();
  ExpiryWaitAsync(_expiryWait->Token()).Forget();
}

// Waits for the refresh moment and then for the board, so the raid is not replaced while the
// player is elsewhere. The delay is computed once at the start, which is why SetRefreshTime has to
// restart the wait.
engine::Task<> RaidSystemController::ExpiryWaitAsync(engine::CancellationToken token) {
  try {
    engine::Wait refresh = engine::Delay(GetTimeUntilRefresh(), engine::TimeKind::Realtime, token);
    co_await refresh;
    std::function<bool()> onBoard = [this] { return _hud->HudExists() && _hud->IsState(EGameUIState::Vovurido); };
    engine::Wait board = engine::WaitUntil(onBoard, token);
    co_await board;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Dropped before the replacement, because a successful one starts the next wait and stores its
  // source here; a reset afterwards would discard that new source.
  _expiryWait.reset();
  ReplaceRaid();
}

void RaidSystemController::ResetRaid() {
  CancelExpiryWait();
  ReplaceRaid();
}

// With a new time of 05:30, a call at 04:00 keeps the raid and waits, while a call at 06:00
// replaces it at once, whenever it was created and without waiting for the board.
void RaidSystemController::SetRefreshTime(engine::TimeSpan timeOfDay) {
  _refreshTime = timeOfDay;
  CancelExpiryWait();
  if (Status() == ERaidStatus::NotCreated) return;
  const engine::DateTime now = TimeManager::UtcNow();
  if (now < RefreshMomentOf(now, _refreshTime))
    StartExpiryWait();
  else
    ReplaceRaid();
}

void RaidSystemController::Initialize() { StartupAsync(_life.Token()).Forget(); }

engine::Task<> RaidSystemController::StartupAsync(engine::CancellationToken life) {
  try {
    std::function<bool()> ready = [this] { return _session->IsGameReady(); };
    engine::Wait wait = engine::WaitUntil(ready, life);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // Comes before the stage check and the choice of wait, since clearing sets the status to
  // NotCreated and both depend on it.
  if (IsExpired(_storage->CreatedTimeUtc(), TimeManager::UtcNow(), _refreshTime)) ClearRaid();
  KeepSavedStageInRange();
  SessionHookAsync(life).Forget();
  if (Status() != ERaidStatus::NotCreated)
    StartExpiryWait();
  else
    StartNewRaidWait();
}

// Covers a save whose raid now has fewer stages: saved stage 12 with 10 stages resumes at 10.
void RaidSystemController::KeepSavedStageInRange() {
  if (Status() == ERaidStatus::NotCreated) return;
  const std::int32_t last = _raid->TotalStages();
  const std::int32_t saved = _storage->CurrentStage();
  // Without the raid's levels there is no last stage to hold the save to.
  if (last < 1 || saved <= last) return;
  engine::Log::Warning("[RaidSystemController] The saved stage " + std::to_string(saved) + " of raid " +
                       _raid->RaidId() + " is past its last stage " + std::to_string(last) +
                       "; the raid resumes at stage " + std::to_string(last));
  _storage->SetCurrentStage(last);
  QA_TRACE(QaTraceRaid::Stage(last, "resume"));
}

engine::Task<> RaidSystemController::SessionHookAsync(engine::CancellationToken life) {
  try {
    std::function<bool()> ready = [this] { return _session->IsGameReady(); };
    engine::Wait wait = engine::WaitUntil(ready, life);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // There may be no such event; sessions are then not counted.
  if (engine::Event<>* started = _session->NewSessionStarted()) started->Subscribe(this, [this] { OnNewSession(); });
}

void RaidSystemController::StartNewRaidWait() {
  if (_disposed || _newRaidWaitRunning) return;
  if (_hudSubscribed) {
    // Already listening for the board: the next return to it runs the check.
    return;
  }
  // Raised before the call because the coroutine lowers it when its wait ends. If that happened
  // within the call, raising it afterwards would block later waits for good.
  _newRaidWaitRunning = true;
  NewRaidWaitAsync(_life.Token()).Forget();
}

engine::Task<> RaidSystemController::NewRaidWaitAsync(engine::CancellationToken life) {
  try {
    std::function<bool()> ready = [this] { return _session->IsGameReady() && _hud->HudExists(); };
    engine::Wait wait = engine::WaitUntil(ready, life);
    co_await wait;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  _newRaidWaitRunning = false;
  if (engine::Event<EGameUIState>* changed = _hud->StateChanged(); changed && !_hudSubscribed) {
    changed->Subscribe(this, [this](EGameUIState state) {
      if (state == EGameUIState::Vovurido) RunNewRaidCheck();
    });
    _hudSubscribed = true;
  }
  // If the player is already on the board, no state change will announce it, so the check runs now
  // as well.
  if (_hud->IsState(EGameUIState::Vovurido)) RunNewRaidCheck();
}

// Stops listening only after a raid was made. Otherwise the subscription stays and the next return
// to the board tries again.
void RaidSystemController::RunNewRaidCheck() {
  if (Status() != ERaidStatus::NotCreated || !IsRaidAvailable()) return;
  if (TryCreateNewRaid()) UnsubscribeHud();
}

void RaidSystemController::UnsubscribeHud() {
  if (!_hudSubscribed) return;
  if (engine::Event<EGameUIState>* changed = _hud->StateChanged()) changed->UnsubscribeAll(this);
  _hudSubscribed = false;
}

void RaidSystemController::OnRaidStarted() {
  // A raid that is already in progress keeps its status when it is started again.
  if (Status() == ERaidStatus::NotStarted) SetStatus(ERaidStatus::InProgress);
}

void RaidSystemController::OnRaidCompleted() {
  SetStatus(ERaidStatus::Completed);
  // Finishing an easier raid does not lower the record: with 3 saved and difficulty 2 completed,
  // it stays 3.
  _storage->SetMaxCompletedDifficulty(std::max(_storage->MaxCompletedDifficulty(), _storage->Difficulty()));
}

void RaidSystemController::OnNewSession() {
  if (Status() == ERaidStatus::InProgress)
    _storage->SetSessionsOnCurrentStage(_storage->SessionsOnCurrentStage() + 1);
}

void RaidSystemController::Dispose() {
  if (_disposed) return;
  // Set before the cleanup, so that StartExpiryWait and StartNewRaidWait refuse to begin anything
  // new. It also makes the destructor's call harmless after an explicit Dispose.
  _disposed = true;
  _onStatusChanged.Clear();
  _raid->OnStarted().UnsubscribeAll(this);
  _raid->OnCompleted().UnsubscribeAll(this);
  if (engine::Event<>* started = _session->NewSessionStarted()) started->UnsubscribeAll(this);
  UnsubscribeHud();
  CancelExpiryWait();
  // Ends the startup, session and new-raid waits, which share this token; the expiry wait has its
  // own source and is cancelled above.
  _life.Cancel();
}
