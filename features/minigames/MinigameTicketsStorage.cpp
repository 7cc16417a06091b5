/*
 * Reads and writes the saved ticket clocks through a model that may not exist yet. The getters
 * answer with defaults and leave it missing, while the setters create it through Ensure. Each
 * setter stores the value before it reports the change and raises its own event, so listeners that
 * read back see the new value.
 */
#include "features/minigames/MinigameTicketsStorage.h"

#include <memory>

#include "core/TimeManager.h"

MinigameTicketsStorageModel& MinigameTicketsStorage::Ensure() {
  // Both dates start at the current time, so setting one field does not leave the other date
  // unset.
  if (!Model) {
    Model = std::make_shared<MinigameTicketsStorageModel>();
    Model->LastTicketClaimTime = TimeManager::UtcNow();
    Model->LastAdWatchResetDate = TimeManager::UtcNow();
  }
  return *Model;
}

engine::DateTime MinigameTicketsStorage::LastTicketClaimTime() const {
  return Model ? Model->LastTicketClaimTime : engine::DateTime::MinValue();
}

engine::DateTime MinigameTicketsStorage::LastAdWatchResetDate() const {
  return Model ? Model->LastAdWatchResetDate : engine::DateTime::MinValue();
}

std::int32_t MinigameTicketsStorage::MinigameTicketsAdWatchedToday() const {
  return Model ? Model->MinigameTicketsAdWatchedToday : 0;
}

void MinigameTicketsStorage::SetLastTicketClaimTime(engine::DateTime value) {
  Ensure().LastTicketClaimTime = value;
  InvokeOnChange(*this);
  _onClaimTime.Raise(value);
}

void MinigameTicketsStorage::SetLastAdWatchResetDate(engine::DateTime value) {
  Ensure().LastAdWatchResetDate = value;
  InvokeOnChange(*this);
  _onResetDate.Raise(value);
}

void MinigameTicketsStorage::SetMinigameTicketsAdWatchedToday(std::int32_t value) {
  Ensure().MinigameTicketsAdWatchedToday = value;
  InvokeOnChange(*this);
  _onAdWatched.Raise(value);
}

void MinigameTicketsStorage::OnValidateData() {
  if (!Model) return;
  // Collects both repairs into a single change notice.
  bool repaired = false;
  if (Model->LastTicketClaimTime == engine::DateTime::MinValue()) {
    Model->LastTicketClaimTime = TimeManager::UtcNow();
    repaired = true;
  }
  if (Model->LastAdWatchResetDate == engine::DateTime::MinValue()) {
    Model->LastAdWatchResetDate = TimeManager::UtcNow();
    repaired = true;
  }
  if (repaired) InvokeOnChange(*this);
}

void MinigameTicketsStorage::OnModelChanged() {
  // Raised without comparing with the former model, so a listener may receive a value it already
  // has.
  _onClaimTime.Raise(LastTicketClaimTime());
  _onResetDate.Raise(LastAdWatchResetDate());
  _onAdWatched.Raise(MinigameTicketsAdWatchedToday());
}

void MinigameTicketsStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onClaimTime.Clear();
  _onResetDate.Clear();
  _onAdWatched.Clear();
}
