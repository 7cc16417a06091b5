#pragma once

#include <cstdint>
#include <string_view>

// The piggy bank's savings per offer.
class IPiggyBankAccumulatorController {
 public:
  virtual ~IPiggyBankAccumulatorController() = default;
  // 0 below the first milestone (also for an unknown offer), 1 from the first, 2 from the second.
  virtual std::int32_t GetMilestoneState(std::string_view offerId) const = 0;
};
