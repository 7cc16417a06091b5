/*
 * Subscribes to the guard's problem event, formats each report as one line of key=value pairs and
 * hands it to the analytics dispatcher as a crash log entry. The dispatcher is looked up when a
 * report arrives, not at construction.
 */
#include "startup/StartupCrashlyticsReporter.h"

#include <fmt/format.h>

#include <exception>

#include "engine/Exception.h"
#include "engine/Log.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupStageReport.h"

StartupCrashlyticsReporter::StartupCrashlyticsReporter(
    std::shared_ptr<IStartupStageGuard> stageGuard,
    engine::di::Lazy<engine::di::Optional<IAnalyticsEventDispatcher>> dispatcher)
    : _stageGuard(std::move(stageGuard)), _dispatcher(std::move(dispatcher)) {}

StartupCrashlyticsReporter::~StartupCrashlyticsReporter() {
  // Drops the subscription, since the shared guard may live on and would otherwise call a
  // destroyed object.
  Dispose();
}

void StartupCrashlyticsReporter::Initialize() {
  if (!_stageGuard || _subscription != 0) return;
  _subscription =
      _stageGuard->OnSomethingWrong().Subscribe(this, &StartupCrashlyticsReporter::OnOnSomethingWrong);
}

void StartupCrashlyticsReporter::Dispose() {
  if (_stageGuard && _subscription != 0) _stageGuard->OnSomethingWrong().Unsubscribe(_subscription);
  _subscription = 0;
}

void StartupCrashlyticsReporter::OnOnSomethingWrong(const StartupStageReport& report) {
  try {
    // Resolved inside the try, so an error while creating the dispatcher is logged like one from
    // sending.
    const std::shared_ptr<IAnalyticsEventDispatcher>& dispatcher = _dispatcher.Value();
    // The dispatcher is optional; without one the report is dropped silently.
    if (!dispatcher) return;
    dispatcher->LogCrashEvent(Format(report));
  } catch (const std::exception& e) {
    engine::Log::Error("[StartupCrashlyticsReporter] Failed to forward report: " + engine::ExceptionFullText(e));
  }
}

std::string StartupCrashlyticsReporter::Format(const StartupStageReport& r) {
  switch (r.Type()) {
    case StartupReportType::Timeout:
      return fmt::format("startup_stage_timeout stage={} elapsed_ms={} session_ms={}", r.StageName(),
                         r.ElapsedMs(), r.SessionElapsedMs());
    case StartupReportType::Retry:
      // A missing reason leaves the field empty, as in "reason= exception_type=none" when there is
      // no exception either.
      return fmt::format(
          "startup_stage_retry stage={} attempt={} elapsed_ms={} reason={} exception_type={} session_ms={}",
          r.StageName(), r.Attempt(), r.ElapsedMs(), r.Reason().value_or(""),
          r.Exception() ? engine::ExceptionTypeName(r.Exception()) : std::string("none"), r.SessionElapsedMs());
    case StartupReportType::GiveUp:
      // The report's attempt number is written here as the total, under "attempts".
      return fmt::format("startup_stage_giveup stage={} attempts={} session_ms={}", r.StageName(), r.Attempt(),
                         r.SessionElapsedMs());
  }
  // Reached only for a type value outside the three cases, which gives an empty line.
  return {};
}
