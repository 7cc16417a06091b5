/*
 * Presents the server clock as game time: the time comes from TimeManager, the verified flag from
 * the clock's current state, and each Synced event is passed on as Verified until Dispose.
 */
#include "backend/ServerGameTime.h"

#include "core/TimeManager.h"

ServerGameTime::ServerGameTime(std::shared_ptr<IServerClock> clock) : _clock(std::move(clock)) {
  // A handler's failure goes on to the clock service, which logs it.
  _syncedSubscription = _clock->Synced().Subscribe([this] { _verified.Raise(); });
}

ServerGameTime::~ServerGameTime() {
  Dispose();
}

engine::DateTime ServerGameTime::UtcNow() const {
  return TimeManager::UtcNow();
}

bool ServerGameTime::IsVerified() const {
  return _clock->State() == EServerClockState::Synced;
}

void ServerGameTime::Dispose() {
  // A zero token means no subscription is held, so the destructor may repeat an earlier Dispose.
  if (_syncedSubscription != 0) _clock->Synced().Unsubscribe(_syncedSubscription);
  _syncedSubscription = 0;
  _verified.Clear();
}
