/*
 * Joins the generic player-data storage to the lottery's own interface, so callers work with
 * weights and draws while the base class holds the model.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/minigames/lottery/ILotteryStorage.h"
#include "features/minigames/lottery/LotteryStorageModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the lottery's weights.
class LotteryStorage final : public AbstractPlayerDataStorage<LotteryStorageModel>, public ILotteryStorage {
 public:
  using Interfaces = engine::di::Implements<ILotteryStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified name picks the base class's version; unqualified, this override would call
  // itself.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  // The reference shows the live map, so later setters change what it holds; copy it to keep a
  // snapshot.
  const Weights& CurrentWeightsByTicketId() const override;
  std::int32_t LastResultTicketId() const override;
  engine::DateTime LastRollUtc() const override;
  bool TryGetCurrentWeight(std::int32_t ticketId, float& weight) const override;
  void SetCurrentWeight(std::int32_t ticketId, float weight) override;
  void RemoveCurrentWeight(std::int32_t ticketId) override;
  void SetLastResultTicketId(std::int32_t ticketId) override;
  void SetLastRollUtc(engine::DateTime value) override;
  void SetRollResult(std::int32_t ticketId, engine::DateTime rollUtc, const Weights& weights) override;

 private:
  // Creates the model if there is none; for setters only, so that reading does not create one.
  LotteryStorageModel& Ensure();
};
