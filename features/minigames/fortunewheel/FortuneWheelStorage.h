/*
 * Exposes the wheel's saved data through its own interface, while the player-data base class holds
 * the model behind it. The setters are the way to change it, since they also announce the change.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/minigames/fortunewheel/FortuneWheelStorageModel.h"
#include "features/minigames/fortunewheel/IFortuneWheelStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the wheel's weights.
class FortuneWheelStorage final : public AbstractPlayerDataStorage<FortuneWheelStorageModel>,
                                  public IFortuneWheelStorage {
 public:
  using Interfaces = engine::di::Implements<IFortuneWheelStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified name calls the base version directly; without it this override would call itself
  // endlessly.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  const Weights& CurrentWeightsBySegment() const override;
  std::int32_t LastResultSegment() const override;
  engine::DateTime LastSpinUtc() const override;
  bool TryGetCurrentWeight(std::int32_t segmentIndex, float& weight) const override;
  void SetCurrentWeight(std::int32_t segmentIndex, float weight) override;
  void RemoveCurrentWeight(std::int32_t segmentIndex) override;
  void SetLastResultSegment(std::int32_t segmentIndex) override;
  void SetLastSpinUtc(engine::DateTime value) override;
  void SetSpinResult(std::int32_t segmentIndex, engine::DateTime spinUtc, const Weights& currentWeightsBySegment) override;

 private:
  // For writers only: it creates the model when there is none, which a plain read should not do.
  FortuneWheelStorageModel& Ensure();
};
