/*
 * Passes the offline bonus's availability on to the popup queue and opens the bonus window when
 * the queue asks for it. ShowAutoAsync checks the reward again at that moment, since it may have
 * been claimed after the event, and returns false when nothing was opened.
 */
#include "features/homeinterior/OfflineBonusAutoShowController.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/homeinterior/IOfflineBonusController.h"

OfflineBonusAutoShowController::OfflineBonusAutoShowController(std::shared_ptr<IOfflineBonusController> offlineBonus)
    : _offlineBonus(std::move(offlineBonus)) {
  _availableToken = _offlineBonus->OnBecameAvailable().Subscribe([this] { _onBecameAvailable.Raise(std::string()); });
}

OfflineBonusAutoShowController::~OfflineBonusAutoShowController() { Dispose(); }

engine::Task<bool> OfflineBonusAutoShowController::ShowAutoAsync() {
  const bool available = _offlineBonus->HasAvailableReward();
  engine::Log::Info(fmt::format("[OfflineBonusAutoShowController] ShowAutoAsync: available={0}", available));
  if (!available) co_return false;
  // The local copy keeps the bonus controller alive until its window task ends, even if this
  // object goes away during the wait.
  const std::shared_ptr<IOfflineBonusController> offlineBonus = _offlineBonus;
  engine::Task<> show = offlineBonus->ShowWindow();
  co_await show;
  co_return true;
}

void OfflineBonusAutoShowController::Dispose() {
  // The destructor calls this too, so a second run must do nothing.
  if (_disposed) return;
  _disposed = true;
  if (_availableToken) _offlineBonus->OnBecameAvailable().Unsubscribe(_availableToken);
  _availableToken = 0;
  _onBecameAvailable.Clear();
}
