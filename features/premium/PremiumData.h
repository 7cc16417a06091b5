#pragma once

#include <string>

#include "engine/serialization/Record.h"

// The one row of the Premium table: what premium gives and when its offer may be shown.
struct PremiumData {
  float MaxFightSpeed = 0;
  // Factor of the maximum energy.
  float MaxDicesMultiplier = 0;
  // Factor of the seconds one energy unit takes (below 1 is faster).
  float DiceRegenerationMultiplier = 0;
  std::string TriggerQuestId;
  // Universal condition ids; empty for none.
  std::string ConditionStart;
  std::string ConditionEnd;

  DROMAK_RECORD(PremiumData, MaxFightSpeed, MaxDicesMultiplier, DiceRegenerationMultiplier, TriggerQuestId,
                ConditionStart, ConditionEnd)

  friend bool operator==(const PremiumData&, const PremiumData&) = default;
};

DROMAK_TYPE(PremiumData, "Premium.PremiumData")
