/*
 * Offers one getter and setter pair for integer statistics and one for dates, both over the same
 * model. The setters go through Edit, so a write may come before any load.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "ui/IPlayerStatsStorage.h"
#include "ui/PlayerStatsModel.h"

// Holds and persists the player's statistics. Before the first load every statistic reads as unset.
class PlayerStatsStorage final : public AbstractPlayerDataStorage<PlayerStatsModel>,
                                 public IPlayerStatsStorage {
 public:
  using Interfaces = engine::di::Implements<IPlayerStatsStorage, IPlayerDataStorage, engine::IDisposable>;

  std::int32_t GetStat(EPlayerStatInt stat) const override;
  void SetStat(EPlayerStatInt stat, std::int32_t value) override;
  engine::DateTime GetStat(EPlayerStatDateTime stat) const override;
  void SetStat(EPlayerStatDateTime stat, engine::DateTime value) override;
  // Computed on each call and not stored, so it grows between saves.
  engine::TimeSpan TotalTimeInGame() const override;

 private:
  // The reference points into the current Model; don't keep it once Model may be replaced.
  PlayerStatsModel& Edit();
};
