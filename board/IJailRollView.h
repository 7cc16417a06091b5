#pragma once

#include <cstdint>

#include "board/IDiceRollView.h"
#include "economy/currency/Currency.h"
#include "engine/task/TaskFwd.h"

// The jail tile as the jail roll state sees it: the visit's tries and escape flag, kept in the tile's
// record, and the visuals of each step.
class IJailRollView : public IDiceRollView {
 public:
  // Tries per visit.
  virtual std::int32_t MaxDiceRolls() const = 0;
  // Tries left in this visit; 0 on a record that was never left.
  virtual std::int32_t DiceRolls() const = 0;
  virtual void SetDiceRolls(std::int32_t value) = 0;
  virtual bool HasEscaped() const = 0;
  virtual void SetHasEscaped(bool value) = 0;
  virtual void PlayLockVisualsAndPanel() = 0;
  virtual void PlayEscape() = 0;
  virtual void PlayFail(std::int32_t failStep, std::int32_t diceRollsLeft) = 0;
  virtual void SetPanelAttempts(std::int32_t left, std::int32_t max) = 0;
  // Shows the paid price and unlocks the cage; ends with the error of a failing step.
  virtual engine::Task<> PlayPayAndUnlock(Currency price) = 0;
};
