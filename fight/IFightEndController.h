#pragma once

#include "fight/FightData.h"
#include "platform/AnalyticsDetails.h"

// Takes a finished fight back to the board: results, rewards and the transition out of the fight scene.
class IFightEndController {
 public:
  virtual ~IFightEndController() = default;
  // Starts the result sequence and returns at once.
  virtual void OutFightTransition(FightData& fightData, const Analytics::Data::FightDetails& fightDetails) = 0;
};
