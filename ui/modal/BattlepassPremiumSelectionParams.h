#pragma once

#include <cstdint>
#include <string>

// What the pass selection panel shows, every text already localized and every price already formatted. The
// two format strings take their number as {0}.
struct BattlepassPremiumSelectionParams {
  std::string RegularPassTitle;
  std::string RegularPassDescription;
  std::string RegularPassPrice;
  std::string PassPlusTitle;
  std::string PassPlusDescription;
  std::string PassPlusPrice;
  std::int32_t PassPlusExpBonus = 0;
  std::int32_t PassPlusExpBoostPercent = 0;
  std::string ExpBonusFormat;
  std::string ExpBoostFormat;
};
