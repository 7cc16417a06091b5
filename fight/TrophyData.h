#pragma once

#include <cstdint>
#include <string>

#include "economy/currency/CurrencyContainer.h"

// Least form until FightTrophyPopup exists. The trophy of a won fight: the goods and the money taken.
struct TrophyData {
  std::string goodsID;
  std::int32_t goodsCount = 0;
  CurrencyContainer money;
};
