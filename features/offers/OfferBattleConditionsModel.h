#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// What the offers keep of the player's boss fights.
struct OfferBattleConditionsModel {
  std::string Version = "1.40.0";
  // Boss fights started against the current boss since it became current or was last beaten.
  std::int32_t AttemptsOnCurrentBoss = 0;
  // The map id of the boss fought last; -1 before the first boss fight.
  std::int32_t CurrentBossMapId = -1;

  DROMAK_RECORD(OfferBattleConditionsModel, Version, AttemptsOnCurrentBoss, CurrentBossMapId)
};

DROMAK_TYPE(OfferBattleConditionsModel, "Offers.OfferBattleConditionsModel")
