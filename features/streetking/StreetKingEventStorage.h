/*
 * Combines the generic player-data storage, which holds the model, with the league's own
 * interface. Getters return copies, so callers cannot alter the save behind its back and changes
 * pass through the methods that report them.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/streetking/IStreetKingEventStorage.h"
#include "features/streetking/StreetKingEventModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps the league's run in "StreetKingEventModel.save".
class StreetKingEventStorage final : public AbstractPlayerDataStorage<StreetKingEventModel>,
                                     public IStreetKingEventStorage {
 public:
  using Interfaces = engine::di::Implements<IStreetKingEventStorage, IPlayerDataStorage, engine::IDisposable>;

  std::string ActiveEventId() const override;
  std::vector<std::string> BotIds() const override;
  std::int32_t RunPoints() const override;
  std::int32_t PointsThisFight() const override;
  void StartRun(const std::string& eventId) override;
  void SetBotIds(std::vector<std::string> botIds) override;
  void AddPoints(std::int32_t points) override;
  void ResetPointsThisFight() override;
  void Clear() override;

 private:
  // Creates the model on first need, so the returned reference is always valid to write to; the
  // caller reports the change itself.
  StreetKingEventModel& Ensure();
};
