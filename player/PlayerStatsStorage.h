#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "core/IPlayerStatsStorage.h"
#include "player/PlayerStatsModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the player's statistics and sessions. Integer reads come from an index rebuilt at
// every validation and kept by every write. Before the first load every statistic reads as unset, and a
// write starts a new model.
class PlayerStatsStorage final : public AbstractPlayerDataStorage<PlayerStatsModel>,
                                 public IPlayerStatsStorage {
 public:
  using Interfaces = engine::di::Implements<IPlayerStatsStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<EPlayerStatInt, std::int32_t, std::int32_t>& OnIntStatChanged() override {
    return _onIntStatChanged;
  }
  engine::Event<EPlayerStatDateTime, engine::DateTime, engine::DateTime>& OnDateTimeStatChanged() override {
    return _onDateTimeStatChanged;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override;
  void SetStat(EPlayerStatDateTime stat, engine::DateTime value) override;
  std::int32_t GetStat(EPlayerStatInt stat) const override;
  engine::DateTime GetStat(EPlayerStatDateTime stat) const override;
  engine::TimeSpan TotalTimeInGame() const override;
  void StartNewSession(engine::DateTime startUtc) override;
  void UpdateCurrentSessionEnd(engine::DateTime endUtc) override;
  const std::vector<SessionInterval>& GetSessions() const override;
  void RemoveOldSessions(engine::DateTime cutoff) override;

  // Drops the base events' handlers and those of both change events.
  void Dispose() override;

 protected:
  // Adds the missing first-open and feedback dates, then rebuilds the index from Stats.
  void OnValidateData() override;

 private:
  PlayerStatsModel& Edit();

  std::unordered_map<EPlayerStatInt, std::int32_t> _index;
  engine::Event<EPlayerStatInt, std::int32_t, std::int32_t> _onIntStatChanged;
  engine::Event<EPlayerStatDateTime, engine::DateTime, engine::DateTime> _onDateTimeStatChanged;
};
