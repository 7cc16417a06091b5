#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/minigames/lottery/LotteryTicketData.h"

// The rows of the LotteryCards table, indexed by their ID.
class ILotteryDataProvider {
 public:
  virtual ~ILotteryDataProvider() = default;
  // A new list of every row, in table order.
  virtual std::vector<LotteryTicketData> GetAllTickets() const = 0;
  // The row's reward id; empty for a losing row or an unknown id.
  virtual std::string GetRewardId(std::int32_t ticketId) const = 0;
};
