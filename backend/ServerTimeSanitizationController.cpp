/*
 * Runs the timestamp sanitizers in a single pass once two independent signals have arrived, the
 * clock's sync event and MarkDataReady. Both lead to Run, which returns early until its conditions
 * hold, so either may come first.
 */
#include "backend/ServerTimeSanitizationController.h"

#include <exception>

#include "core/TimeManager.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Format.h"

void ServerTimeSanitizationController::Initialize() {
  // The token check keeps a repeated Initialize from subscribing twice. The callback captures
  // `this`, so Dispose has to unsubscribe before the object goes away.
  if (_syncedSubscription == 0) _syncedSubscription = _clock->Synced().Subscribe([this] { Run(); });
}

void ServerTimeSanitizationController::Dispose() {
  if (_syncedSubscription != 0) _clock->Synced().Unsubscribe(_syncedSubscription);
  _syncedSubscription = 0;
}

void ServerTimeSanitizationController::MarkDataReady() {
  _dataReady = true;
  Run();
}

void ServerTimeSanitizationController::Run() {
  if (_done || !_dataReady || _clock->State() != EServerClockState::Synced) return;
  // Set before the loop, so a call that re-enters Run does nothing and a failing sanitizer does
  // not cause a second pass.
  _done = true;
  const engine::DateTime now = TimeManager::UtcNow();
  const engine::TimeSpan tolerance = engine::TimeSpan::FromSeconds(_clock->ToleranceSeconds());
  engine::TimeSpan maxAhead = engine::TimeSpan::Zero();
  for (const auto& sanitizer : _sanitizers) {
    FutureTimestampReport report;
    try {
      report = sanitizer->Sanitize(now, tolerance);
    } catch (const std::exception& failure) {
      // What it changed before the failure stays; the other stores still get their turn.
      engine::Log::Error(std::string(LogTag) +
                         " timestamp sanitizer failed: " + engine::ExceptionFullText(failure));
      continue;
    }
    if (report.Count <= 0) continue;
    engine::Log::Warning(engine::text::Format(engine::CultureInfo::Invariant(),
                                              "{0} sanitized {1}: {2} timestamp(s), max ahead {3}", LogTag,
                                              report.Source, report.Count, report.MaxAhead));
    _analytics->Sanitized(report.Source, report.Count, report.MaxAhead);
    if (report.MaxAhead > maxAhead) maxAhead = report.MaxAhead;
  }
  // One event for the whole pass: stores ahead by 2 h and 5 h report 5 h.
  if (maxAhead > engine::TimeSpan::Zero()) _analytics->OfflineAhead(maxAhead);
}
