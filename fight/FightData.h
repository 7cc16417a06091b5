#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "core/playevents/EFightResult.h"
#include "fight/MobData.h"
#include "platform/AnalyticsMechanics.h"

// The record with which a fight is opened and closed.
struct FightData {
  EFightResult result = EFightResult::None;
  bool didFlee = false;
  ::MobData mobData;
  EMechanicName MechanicName = EMechanicName::Attack;
  std::vector<std::int32_t> SelectedAllies;
  // The board position of the tile the fight starts from.
  engine::Vector2 tilePosition;
  std::int32_t locationIndex = 0;
};
