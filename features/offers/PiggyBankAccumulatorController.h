#pragma once

#include "features/offers/IPiggyBankAccumulatorController.h"

// Least form until IPiggyBankStorage exists. Nothing is saved up.
class PiggyBankAccumulatorController final : public IPiggyBankAccumulatorController {
 public:
  std::int32_t GetMilestoneState(std::string_view) const override { return 0; }
};
