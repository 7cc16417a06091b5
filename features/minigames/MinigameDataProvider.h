#pragma once

#include <memory>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/minigames/IMiniGamesDataProvider.h"
#include "features/minigames/MiniGamesData.h"
#include "startup/foundation/Initializables.h"

// Reads the MiniGames and MiniGamesMapSpawn tables once, in the configuration phase. A MiniGames table
// without rows is logged and answers zeros (no regeneration, no ad tickets, no mini-game tiles); a spawn
// row naming no mini-game is dropped with an error.
class MinigameDataProvider final : public IMiniGamesDataProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IMiniGamesDataProvider, IConfigDataProviderInitializer>;

  explicit MinigameDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;

  std::int32_t GetMaxTickets() const override { return _data.MaxTickets; }
  std::int32_t GetDailyTickets() const override { return _data.DailyTickets; }
  std::int32_t GetMinigameTileReplaceChance() const override { return _data.MinimapTileReplaceChance; }
  std::int32_t GetDailyAdvertismentGames() const override { return _data.DailyAdvertismentGames; }
  std::int32_t TicketsByAd() const override { return _data.TicketsByAd; }
  const std::vector<MiniGamesMapSpawnData>& GetWeightForMiniGameType() const override { return _spawn; }

 private:
  void ReadSpawnRows();

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  MiniGamesData _data;
  std::vector<MiniGamesMapSpawnData> _spawn;
};
