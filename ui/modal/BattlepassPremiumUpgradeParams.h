#pragma once

#include <cstdint>
#include <string>

// What the upgrade panel (regular pass to pass plus) shows, every text already localized and the price
// already formatted. The two format strings take their number as {0}; an empty title hides the title.
struct BattlepassPremiumUpgradeParams {
  std::string Title;
  std::string PassPlusTitle;
  std::string PassPlusDescription;
  std::int32_t PassPlusExpBonus = 0;
  std::int32_t PassPlusExpBoostPercent = 0;
  std::string ExpBonusFormat;
  std::string ExpBoostFormat;
  std::string UpgradePrice;
};
