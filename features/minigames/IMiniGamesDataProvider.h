#pragma once

#include <cstdint>
#include <vector>

#include "features/minigames/MiniGamesMapSpawnData.h"

// The hub's configuration: the first MiniGames row and every MiniGamesMapSpawn row.
class IMiniGamesDataProvider {
 public:
  virtual ~IMiniGamesDataProvider() = default;
  virtual std::int32_t GetMaxTickets() const = 0;
  virtual std::int32_t GetDailyTickets() const = 0;
  virtual std::int32_t GetMinigameTileReplaceChance() const = 0;
  virtual std::int32_t GetDailyAdvertismentGames() const = 0;
  virtual std::int32_t TicketsByAd() const = 0;
  // The spawn rows in table order.
  virtual const std::vector<MiniGamesMapSpawnData>& GetWeightForMiniGameType() const = 0;
};
