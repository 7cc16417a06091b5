/*
 * Stamps the close time whenever the application loses focus or quits. Both events lead to
 * SaveCloseTime, so the latest stamp overwrites the earlier ones.
 */
#include "ui/PlayerTimeTrackingController.h"

#include "core/TimeManager.h"
#include "engine/Application.h"

PlayerTimeTrackingController::PlayerTimeTrackingController(std::shared_ptr<IPlayerStatsStorage> stats)
    : _stats(std::move(stats)) {
  _focusToken = engine::Application::FocusChanged.Subscribe([this](bool hasFocus) {
    if (!hasFocus) SaveCloseTime();
  });
  _quitToken = engine::Application::Quitting.Subscribe([this] { SaveCloseTime(); });
}

PlayerTimeTrackingController::~PlayerTimeTrackingController() {
  // Both handlers capture `this`, so they must be removed before the object goes away.
  engine::Application::FocusChanged.Unsubscribe(_focusToken);
  engine::Application::Quitting.Unsubscribe(_quitToken);
}

void PlayerTimeTrackingController::SaveCloseTime() {
  if (_stats) _stats->SetStat(EPlayerStatDateTime::LastTimeClose, TimeManager::UtcNow());
  // Raised even when there is no storage to write to.
  _onLastTimeCloseUpdated.Raise();
}
