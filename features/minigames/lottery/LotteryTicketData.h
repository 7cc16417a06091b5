#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// One possible outcome of a scratch ticket, a row of the LotteryCards table.
struct LotteryTicketData {
  // Unique within the table; the saved current weights are kept by it.
  std::int32_t ID = 0;
  // A reward container of the lootbox catalogue; empty for a losing row.
  std::string RewardIds;
  // Base weight of the draw; a negative value counts as 0.
  std::int32_t Weight = 0;
  // Growth of the current weight at each draw that picks another row; 0 when absent, a negative value
  // counts as 0.
  std::int32_t WeightMod = 0;

  DROMAK_RECORD(LotteryTicketData, ID, RewardIds, Weight, WeightMod)

  friend bool operator==(const LotteryTicketData&, const LotteryTicketData&) = default;
};
