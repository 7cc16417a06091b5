#pragma once

#include <cstdint>

#include "engine/serialization/Record.h"

// The row of the MiniGames table: the hub's ticket economy and the share of chance tiles that become
// mini-game tiles. Only the first row is used.
struct MiniGamesData {
  // The balance time regeneration fills up to; at or above it the ticket timers are hidden.
  std::int32_t MaxTickets = 0;
  // Tickets regenerated per 24 hours (0 counts as 1).
  std::int32_t DailyTickets = 0;
  // Ad ticket grants allowed per UTC day.
  std::int32_t DailyAdvertismentGames = 0;
  // Percent chance, rolled 1 to 100 per chance tile after each lap, of a mini-game tile.
  std::int32_t MinimapTileReplaceChance = 0;
  // Tickets per watched ad; 0 switches ad tickets off.
  std::int32_t TicketsByAd = 0;

  MiniGamesData() = default;

  DROMAK_RECORD(MiniGamesData, MaxTickets, DailyTickets, DailyAdvertismentGames, MinimapTileReplaceChance,
                TicketsByAd)

  friend bool operator==(const MiniGamesData&, const MiniGamesData&) = default;
};
