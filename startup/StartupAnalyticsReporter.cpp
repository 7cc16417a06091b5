/*
 * Records a crumb for each stage change while subscribed to the guard.
 */
#include "startup/StartupAnalyticsReporter.h"

#include "startup/foundation/IStartupStageGuard.h"
#include "startup/foundation/StartupBlackBox.h"

StartupAnalyticsReporter::StartupAnalyticsReporter(std::shared_ptr<IStartupStageGuard> stageGuard)
    : _stageGuard(std::move(stageGuard)) {}

StartupAnalyticsReporter::~StartupAnalyticsReporter() {
  // The guard is shared and may outlive this object, so its event must not keep a handler that
  // points here.
  Dispose();
}

void StartupAnalyticsReporter::Initialize() {
  // The token check keeps a repeated Initialize from recording each stage twice.
  if (!_stageGuard || _subscription != 0) return;
  _subscription = _stageGuard->OnStageChanged().Subscribe(this, &StartupAnalyticsReporter::OnStageChanged);
}

void StartupAnalyticsReporter::Dispose() {
  if (_stageGuard && _subscription != 0) _stageGuard->OnStageChanged().Unsubscribe(_subscription);
  _subscription = 0;
}

void StartupAnalyticsReporter::OnStageChanged(const std::string& stageName) {
  StartupBlackBox::Record(stageName.empty() ? std::string("unknown") : stageName);
}
