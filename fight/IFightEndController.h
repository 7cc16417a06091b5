#pragma once

#include "engine/Event.h"
#include "engine/task/TaskFwd.h"
#include "fight/FightData.h"
#include "platform/AnalyticsDetails.h"

// Takes a finished fight back to the board: results, rewards and the transition out of the fight scene.
class IFightEndController {
 public:
  virtual ~IFightEndController() = default;
  // The way back to the board is over: the result popup has closed, or a fled or failed result ended.
  virtual engine::Event<>& OnFightTransitionEnded() = 0;
  // One frame after a result was presented, after an accepted restart, or after a flee.
  virtual engine::Event<const Analytics::Data::FightDetails&>& OnFightEnded() = 0;
  // From the start of a result until it is released.
  virtual bool IsResultShowing() const = 0;
  // Starts the result sequence and returns at once.
  virtual void OutFightTransition(FightData& fightData, const Analytics::Data::FightDetails& fightDetails) = 0;
  // Closes a fled fight: no popup, no authority change, no restart offer.
  virtual void LeaveFight(FightData& fightData) = 0;
  // Closes the result popup once the board has delivered the trophy, and ends the transition.
  virtual engine::Task<> HidePopup() = 0;
};
