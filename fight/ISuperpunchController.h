#pragma once

#include <cstdint>

#include "fight/superpunch/SuperkickData.h"

class Fighter;
class SuperpunchView;

// The superpunch's rules as the fight and its HUD reach them: unlock, the per-fight limit, the cost and its
// refund, the choice of the ally, the slowed time and the armed blow.
class ISuperpunchController {
 public:
  virtual ~ISuperpunchController() = default;
  // Superpunches landed in the current fight.
  virtual std::int32_t SuperpunchCount() const = 0;
  virtual std::int32_t MaxSuperpunchPerFight() const = 0;
  // The dial is open and waits for the stop.
  virtual bool IsMinigameActive() const = 0;
  virtual SuperkickData CurrentData() const = 0;
  virtual void ResetForNewFight() = 0;
  virtual bool CanActivateSuperpunch() = 0;
  // The first tap: true when the cost is paid, an ally chosen and the dial is to open.
  virtual bool TryActivateSuperpunch() = 0;
  // The second tap, with the stopped dial's multiplier.
  virtual void ExecuteSuperpunch(float damageMultiplier) = 0;
  virtual void CancelSuperpunch() = 0;
  // An ally is armed, or the impact of a landed superpunch still plays.
  virtual bool IsSuperpunchInProgress() const = 0;
  virtual void SetView(SuperpunchView* view) = 0;
  // The armed ally's blow has hit.
  virtual void OnSuperpunchApplied() = 0;
  virtual void OnSuperpunchOwnerDied(Fighter& fighter) = 0;
};
