/*
 * Turns clock readings into saved play time with one mark, LastTimeTrackingSaveUtc: a save adds
 * the whole seconds since the mark and moves it to now. The periodic loop, focus loss and closing
 * all go through TrySaveCloseTime, which does nothing until MarkGameOpened has run. Initialize,
 * opening and regained focus move the mark without counting, and a clock correction shifts it by
 * the same delta.
 */
#include "player/PlayerTimeTrackingController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <utility>

#include "core/TimeManager.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/time/DateTimeFormat.h"

namespace {
constexpr const char* kTimeTrackingName = "PlayerTimeTrackingController";
}

PlayerTimeTrackingController::PlayerTimeTrackingController(
    std::shared_ptr<IPlayerStatsStorage> playerStatsStorage, std::shared_ptr<IServerClock> serverClock,
    std::shared_ptr<IGameReadiness> gameReadiness)
    : _playerStatsStorage(std::move(playerStatsStorage)),
      _serverClock(std::move(serverClock)),
      _gameReadiness(std::move(gameReadiness)) {}

PlayerTimeTrackingController::~PlayerTimeTrackingController() {
  // The loop holds a raw pointer to this object and the subscription captures it, so both must be
  // ended before it goes.
  if (_cts) _cts->Cancel();
  if (_correctionToken) TimeManager::OnServerTimeCorrected.Unsubscribe(_correctionToken);
}

void PlayerTimeTrackingController::Initialize() {
  // A repeated Initialize keeps its one subscription, while the running loop is cancelled and
  // replaced by a new one.
  if (!_correctionToken)
    _correctionToken = TimeManager::OnServerTimeCorrected.Subscribe(
        [this](engine::TimeSpan delta, bool wasVerified) { OnServerTimeCorrected(delta, wasVerified); });
  _playerStatsStorage->SetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc, TimeManager::UtcNow());
  if (_cts) _cts->Cancel();
  _cts = std::make_unique<engine::CancellationTokenSource>();
  engine::Task<> loop = PeriodicSaveLoop(this, _gameReadiness, _cts->Token());
  loop.Forget();
}

void PlayerTimeTrackingController::Dispose() {
  if (_correctionToken) TimeManager::OnServerTimeCorrected.Unsubscribe(_correctionToken);
  // A zero token makes a second Dispose and the destructor skip the unsubscribing, and lets
  // Initialize subscribe again.
  _correctionToken = 0;
  if (_cts) _cts->Cancel();
  _cts.reset();
  _onLastTimeCloseUpdated.Clear();
  _onSaveTriggered.Clear();
}

engine::Task<> PlayerTimeTrackingController::PeriodicSaveLoop(PlayerTimeTrackingController* self,
                                                              std::shared_ptr<IGameReadiness> gameReadiness,
                                                              engine::CancellationToken token) {
  // Every resumption tests the token before it touches `self`: a cancelled loop outlives its owner. The
  // readiness is held by the loop for the same reason.
  try {
    engine::Task<> ready = engine::WaitUntil([gameReadiness] { return gameReadiness->IsGameReady(); }, token);
    co_await ready;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  while (!token.IsCancellationRequested()) {
    engine::TimeSpan wait = engine::TimeSpan::Zero();
    try {
      const engine::TimeSpan sinceSave = TimeManager::UtcNow() - self->LastSave();
      // Waits for what is left of the interval: 6 s when the last save was 4 s ago, zero when it
      // was 12 s ago.
      wait = std::max(engine::TimeSpan::Zero(),
                      engine::TimeSpan::FromSeconds(PeriodicSaveIntervalSeconds) - sinceSave);
    } catch (const std::exception& e) {
      engine::Log::Error(fmt::format("[{0}] Periodic save failed: {1}", kTimeTrackingName, engine::ExceptionFullText(e)));
      // A full interval, so that an error that repeats is not retried and logged without a pause.
      wait = engine::TimeSpan::FromSeconds(PeriodicSaveIntervalSeconds);
    }
    try {
      // Awaited directly: a pooled wait, no task made for it.
      co_await engine::Delay(wait, engine::TimeKind::Unscaled, token);
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    try {
      self->SaveIfDue();
    } catch (const std::exception& e) {
      // One failed save must not end the saves of the whole run.
      engine::Log::Error(fmt::format("[{0}] Periodic save failed: {1}", kTimeTrackingName, engine::ExceptionFullText(e)));
    }
  }
}

// Tests the interval again after the wait, because a focus change may have moved the mark
// meanwhile. With a save 3 s ago it returns false, and the loop waits for the other 7 s.
bool PlayerTimeTrackingController::SaveIfDue() {
  if (TimeManager::UtcNow() - LastSave() < engine::TimeSpan::FromSeconds(PeriodicSaveIntervalSeconds))
    return false;
  TrySaveCloseTime(EMetaSavePriority::Normal);
  return true;
}

engine::DateTime PlayerTimeTrackingController::LastSave() const {
  const engine::DateTime mark = _playerStatsStorage->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc);
  return mark == engine::DateTime::MinValue() ? TimeManager::UtcNow() : mark;
}

void PlayerTimeTrackingController::MarkGameOpened() {
  // One opening per run: a second call would add another session and measure the absence anew.
  if (_isOpenTimeSaved) return;
  const engine::DateTime now = TimeManager::UtcNow();
  const engine::DateTime lastClose = _playerStatsStorage->GetStat(EPlayerStatDateTime::LastTimeClose);
  // With no earlier close there is nothing to measure from, so the absence is zero.
  engine::TimeSpan offline =
      lastClose == engine::DateTime::MinValue() ? engine::TimeSpan::Zero() : now - lastClose;
  // A device clock moved back never makes the absence negative.
  if (offline < engine::TimeSpan::Zero()) offline = engine::TimeSpan::Zero();
  _lastTimeGameOff = offline;
  // An absence measured on an unverified clock may be off by the coming correction, so
  // OnServerTimeCorrected is left to adjust it.
  _openTimeShiftPending = _serverClock && _serverClock->State() == EServerClockState::Unverified;
  engine::Log::Info(fmt::format("[{0}] {1}: {2}={3}, offlineSeconds={4:.1f}", kTimeTrackingName, "MarkGameOpened",
                                "LastTimeClose", lastClose.ToString("o"), offline.TotalSeconds()));
  _playerStatsStorage->SetStat(EPlayerStatDateTime::LastTimeOpen, now);
  _playerStatsStorage->StartNewSession(now);
  // The time between Initialize and this call is left uncounted.
  _playerStatsStorage->SetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc, now);
  _isOpenTimeSaved = true;
}

void PlayerTimeTrackingController::MarkGameClosed() {
  TrySaveCloseTime(EMetaSavePriority::Immediate);
}

void PlayerTimeTrackingController::MarkGameChangedFocus(bool isFocused) {
  if (!_isOpenTimeSaved) return;
  if (!isFocused) {
    TrySaveCloseTime(EMetaSavePriority::Immediate);
    return;
  }
  // The time without focus is not play time.
  _playerStatsStorage->SetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc, TimeManager::UtcNow());
}

void PlayerTimeTrackingController::TrySaveCloseTime(EMetaSavePriority priority) {
  if (!_isOpenTimeSaved) return;
  // Exactly the minimum gap is not enough.
  if (TimeManager::UtcNow() - LastSave() > engine::TimeSpan::FromSeconds(MinSecondsBetweenSaves))
    SaveCloseTime(priority);
}

void PlayerTimeTrackingController::SaveCloseTime(EMetaSavePriority priority) {
  const engine::DateTime now = TimeManager::UtcNow();
  const auto elapsed = static_cast<std::int64_t>((now - LastSave()).TotalSeconds());
  if (elapsed >= 1) {
    // The sum is made in 64 bits: 2147483640 stored seconds plus 10 pass the 32-bit maximum, and
    // 2147483647 is stored.
    const std::int64_t total = _playerStatsStorage->GetStat(EPlayerStatInt::TotalTimeInGameSeconds) + elapsed;
    // Saturates where a 32-bit total would wrap around.
    _playerStatsStorage->SetStat(EPlayerStatInt::TotalTimeInGameSeconds,
                                 static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
  }
  // The end is moved before the old sessions go, so a session still running after more than
  // fourteen days ends now and is kept.
  _playerStatsStorage->UpdateCurrentSessionEnd(now);
  _playerStatsStorage->RemoveOldSessions(now - engine::TimeSpan::FromDays(KeepSessionsDays));
  _playerStatsStorage->SetStat(EPlayerStatDateTime::LastTimeClose, now);
  _playerStatsStorage->SetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc, now);
  _saveLogLine.clear();
  fmt::format_to(std::back_inserter(_saveLogLine), "[{0}] {1}({2}): {3}=", kTimeTrackingName, "SaveCloseTime",
                 engine::Enum::ToString(priority), "LastTimeClose");
  engine::AppendDateTime(_saveLogLine, now, "o", engine::CultureInfo::Current());
  engine::Log::Info(_saveLogLine);
  // Raised after all the writes, so that listeners read the values of this save.
  _onLastTimeCloseUpdated.Raise();
  _onSaveTriggered.Raise(priority);
}

// Counts a session that reaches over the cutoff in part: with the cutoff at 12:00, one from 11:00
// to 13:00 adds one hour. The running session counts up to its last saved end, not up to now.
engine::TimeSpan PlayerTimeTrackingController::GetPlaytimeForLastDays(std::int32_t days) const {
  const engine::DateTime cutoff = TimeManager::UtcNow() - engine::TimeSpan::FromDays(days);
  engine::TimeSpan sum = engine::TimeSpan::Zero();
  for (const SessionInterval& session : _playerStatsStorage->GetSessions())
    if (session.End > cutoff) sum = sum + (session.End - std::max(session.Start, cutoff));
  return sum;
}

void PlayerTimeTrackingController::OnServerTimeCorrected(engine::TimeSpan delta, bool wasVerified) {
  // Mark and clock move together, so the gap between them is kept: a mark 4 s old is still 4 s old
  // after a correction of 300 s. An unset mark stays unset, since LastSave reads it as now.
  const engine::DateTime mark = _playerStatsStorage->GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc);
  // The jump of the clock is not play time.
  if (mark != engine::DateTime::MinValue())
    _playerStatsStorage->SetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc, mark + delta);
  // Adjusts the absence once, at the first correction of an unverified clock: 3600 s with a delta
  // of -600 s become 3000 s, and a delta of -4000 s gives zero.
  if (_openTimeShiftPending && !wasVerified) {
    _openTimeShiftPending = false;
    _lastTimeGameOff = std::max(_lastTimeGameOff + delta, engine::TimeSpan::Zero());
  }
}
