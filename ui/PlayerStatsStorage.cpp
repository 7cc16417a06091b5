/*
 * Reads and changes the statistics in the inherited Model. Getters cope with a missing Model and
 * never create one; setters obtain it through Edit, which creates it on demand, and then call
 * InvokeOnChange.
 */
#include "ui/PlayerStatsStorage.h"

#include <memory>

#include "core/TimeManager.h"

std::int32_t PlayerStatsStorage::GetStat(EPlayerStatInt stat) const {
  if (Model)
    for (const PlayerStatIntPair& pair : Model->Stats)
      if (pair.Key == stat) return pair.Value;
  // A statistic never set can't be told from one set to 0.
  return 0;
}

void PlayerStatsStorage::SetStat(EPlayerStatInt stat, std::int32_t value) {
  PlayerStatsModel& model = Edit();
  bool found = false;
  for (PlayerStatIntPair& pair : model.Stats)
    if (pair.Key == stat) {
      pair.Value = value;
      found = true;
      break;
    }
  if (!found) model.Stats.push_back({stat, value});
  InvokeOnChange(*this);
}

engine::DateTime PlayerStatsStorage::GetStat(EPlayerStatDateTime stat) const {
  // MinValue stands for a date never set; TotalTimeInGame tests for it.
  engine::DateTime value = engine::DateTime::MinValue();
  if (Model) Model->DateStats.TryGetValue(stat, value);
  return value;
}

void PlayerStatsStorage::SetStat(EPlayerStatDateTime stat, engine::DateTime value) {
  Edit().DateStats.Set(stat, value);
  InvokeOnChange(*this);
}

engine::TimeSpan PlayerStatsStorage::TotalTimeInGame() const {
  const engine::DateTime now = TimeManager::UtcNow();
  engine::DateTime mark = GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc);
  // Without a mark the running part is zero instead of a span counted from MinValue. With 3600
  // stored seconds and a mark 60 seconds old, the total is 3660 seconds.
  if (mark == engine::DateTime::MinValue()) mark = now;
  return engine::TimeSpan::FromSeconds(GetStat(EPlayerStatInt::TotalTimeInGameSeconds)) + (now - mark);
}

PlayerStatsModel& PlayerStatsStorage::Edit() {
  if (!Model) Model = std::make_shared<PlayerStatsModel>();
  return *Model;
}
