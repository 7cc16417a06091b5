/*
 * Joins the generic player-data base, which holds the model, with the interface through which the
 * tickets controller reads and sets single fields. Each field has a getter, a setter and an event
 * that carries the new value.
 */
#pragma once

#include <cstdint>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/minigames/IMinigameTicketsStorage.h"
#include "features/minigames/MinigameTicketsStorageModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the tickets' clocks. A loaded or restored model with an unset date gets the game
// time for it (and is saved); a replaced model publishes its three fields.
class MinigameTicketsStorage final : public AbstractPlayerDataStorage<MinigameTicketsStorageModel>,
                                     public IMinigameTicketsStorage {
 public:
  using Interfaces = engine::di::Implements<IMinigameTicketsStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified name reaches the base's version; an unqualified call would come back to this
  // override and recurse.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<engine::DateTime>& OnLastTicketClaimTimeChanged() override { return _onClaimTime; }
  engine::Event<engine::DateTime>& OnLastAdWatchResetDateChanged() override { return _onResetDate; }
  engine::Event<std::int32_t>& OnMinigameTicketsAdWatchedTodayChanged() override { return _onAdWatched; }
  // While there is no model, the two dates read as the minimum date and the count as 0.
  engine::DateTime LastTicketClaimTime() const override;
  engine::DateTime LastAdWatchResetDate() const override;
  std::int32_t MinigameTicketsAdWatchedToday() const override;
  void SetLastTicketClaimTime(engine::DateTime value) override;
  void SetLastAdWatchResetDate(engine::DateTime value) override;
  void SetMinigameTicketsAdWatchedToday(std::int32_t value) override;

  void Dispose() override;

 protected:
  // Repairs are reported through InvokeOnChange; this method does not raise the three field events
  // itself.
  void OnValidateData() override;
  void OnModelChanged() override;

 private:
  MinigameTicketsStorageModel& Ensure();

  engine::Event<engine::DateTime> _onClaimTime;
  engine::Event<engine::DateTime> _onResetDate;
  engine::Event<std::int32_t> _onAdWatched;
};
