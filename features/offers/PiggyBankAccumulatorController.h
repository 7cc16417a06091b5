#pragma once

#include "features/offers/IPiggyBankAccumulatorController.h"

// The least form until the piggy bank lands: nothing is saved up.
class PiggyBankAccumulatorController final : public IPiggyBankAccumulatorController {
 public:
  std::int32_t GetMilestoneState(std::string_view) const override { return 0; }
};
