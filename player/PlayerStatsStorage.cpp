/*
 * Keeps the statistics in the model the base class holds as Model. A statistic write goes through
 * Edit, which creates the model when there is none, then calls InvokeOnChange and raises the
 * matching event with the old and the new value. Integer reads go to _index and date reads to the
 * model itself, so a replaced model needs OnValidateData to run before its integers can be read.
 */
#include "player/PlayerStatsStorage.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include "core/TimeManager.h"
#include "engine/Log.h"

void PlayerStatsStorage::SetStat(EPlayerStatInt stat, std::int32_t value) {
  // Read before the write, so that the event can carry the previous value.
  const std::int32_t old = GetStat(stat);
  PlayerStatsModel& model = Edit();
  const auto pair = std::find_if(model.Stats.begin(), model.Stats.end(),
                                 [stat](const PlayerStatIntPair& entry) { return entry.Key == stat; });
  if (pair != model.Stats.end())
    pair->Value = value;
  else
    model.Stats.push_back({stat, value});
  InvokeOnChange(*this);
  _index[stat] = value;
  // Raised for an unchanged value too: listeners treat every write as a fact.
  _onIntStatChanged.Raise(stat, old, value);
}

void PlayerStatsStorage::SetStat(EPlayerStatDateTime stat, engine::DateTime value) {
  const engine::DateTime old = GetStat(stat);
  Edit().DateStats.Set(stat, value);
  InvokeOnChange(*this);
  _onDateTimeStatChanged.Raise(stat, old, value);
}

std::int32_t PlayerStatsStorage::GetStat(EPlayerStatInt stat) const {
  const auto entry = _index.find(stat);
  return entry == _index.end() ? 0 : entry->second;
}

engine::DateTime PlayerStatsStorage::GetStat(EPlayerStatDateTime stat) const {
  engine::DateTime value = engine::DateTime::MinValue();
  if (Model) Model->DateStats.TryGetValue(stat, value);
  return value;
}

// Adds the time since the last save mark to the stored seconds and writes nothing: 100 stored
// seconds and a mark 4 s old give 104 s. An unset mark is taken as now and adds nothing.
engine::TimeSpan PlayerStatsStorage::TotalTimeInGame() const {
  const engine::DateTime now = TimeManager::UtcNow();
  engine::DateTime mark = GetStat(EPlayerStatDateTime::LastTimeTrackingSaveUtc);
  if (mark == engine::DateTime::MinValue()) mark = now;
  return engine::TimeSpan::FromSeconds(GetStat(EPlayerStatInt::TotalTimeInGameSeconds)) + (now - mark);
}

void PlayerStatsStorage::StartNewSession(engine::DateTime startUtc) {
  std::vector<SessionInterval>& sessions = Edit().Sessions;
  // The front is the current session, which UpdateCurrentSessionEnd extends; until then it has
  // zero length.
  sessions.insert(sessions.begin(), SessionInterval{startUtc, startUtc});
  InvokeOnChange(*this);
}

void PlayerStatsStorage::UpdateCurrentSessionEnd(engine::DateTime endUtc) {
  if (!Model || Model->Sessions.empty()) return;
  Model->Sessions.front().End = endUtc;
  InvokeOnChange(*this);
}

const std::vector<SessionInterval>& PlayerStatsStorage::GetSessions() const {
  // Static, so that the returned reference stays valid when there is no model.
  static const std::vector<SessionInterval> kNone;
  return Model ? Model->Sessions : kNone;
}

void PlayerStatsStorage::RemoveOldSessions(engine::DateTime cutoff) {
  if (!Model) return;
  // A session that ends exactly at the cutoff stays.
  const auto removed = std::erase_if(
      Model->Sessions, [cutoff](const SessionInterval& session) { return session.End < cutoff; });
  if (removed > 0) InvokeOnChange(*this);
}

void PlayerStatsStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onIntStatChanged.Clear();
  _onDateTimeStatChanged.Clear();
}

void PlayerStatsStorage::OnValidateData() {
  PlayerStatsModel& model = Edit();
  // Both additions run before the test below, where a short-circuit would skip the second. TryAdd
  // leaves a date that is already there.
  const bool addedFirstOpen =
      model.DateStats.TryAdd(EPlayerStatDateTime::FirstTimeOpenUtc, TimeManager::UtcNow());
  const bool addedFeedback =
      model.DateStats.TryAdd(EPlayerStatDateTime::LastFeedbackSent, engine::DateTime::MinValue());
  if (addedFirstOpen || addedFeedback) InvokeOnChange(*this);

  _index.clear();
  for (const PlayerStatIntPair& pair : model.Stats) {
    // The later pair wins the read; the list keeps both, and a write updates the first.
    if (!_index.insert_or_assign(pair.Key, pair.Value).second)
      engine::Log::Error(fmt::format("{0} contains multiple entries for the same key: {1}", "Stats",
                                     engine::Enum::ToString(pair.Key)));
  }
}

PlayerStatsModel& PlayerStatsStorage::Edit() {
  if (!Model) Model = std::make_shared<PlayerStatsModel>();
  return *Model;
}
