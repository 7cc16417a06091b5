/*
 * Combines the generic player-data storage with the fight's own getters, setters and value events.
 * The getters go through Read and the setters through Edit, so reading alone does not create a
 * model.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "fight/FightModel.h"
#include "fight/IFightStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the fight save. Before the first load the reads answer a new model's values.
class FightStorage final : public AbstractPlayerDataStorage<FightModel>, public IFightStorage {
 public:
  using Interfaces = engine::di::Implements<IFightStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified name is needed: a plain call would reach this override again and recurse without
  // end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<std::int32_t>& OnNextMobPowerChanged() override { return _onNextMobPowerChanged; }
  engine::Event<std::int32_t>& OnLostFightsStreakChanged() override { return _onLostFightsStreakChanged; }
  std::int32_t NextMobPower() const override { return Read().NextMobPower; }
  std::int32_t LostFightsStreak() const override { return Read().LostFightsStreak; }
  std::int32_t NextLapCount() const override { return Read().NextLapCount; }
  void SetNextLapCount(std::int32_t lap) override;
  // Shares the stored object. A later SetBossFightData puts a new object in its place, so a holder
  // keeps the old boss.
  std::shared_ptr<const MobInfo> GeneratedBossFightData() const override { return Read().GeneratedBossFightData; }
  void SetBossFightData(std::shared_ptr<const MobInfo> data) override;
  void SetNextMobPower(std::int32_t value) override;
  void SetLostFightsStreak(std::int32_t value) override;

  void Dispose() override;

 protected:
  void OnModelChanged() override;

 private:
  const FightModel& Read() const;
  FightModel& Edit();

  engine::Event<std::int32_t> _onNextMobPowerChanged;
  engine::Event<std::int32_t> _onLostFightsStreakChanged;
};
