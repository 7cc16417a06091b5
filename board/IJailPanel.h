#pragma once

#include "economy/currency/Currency.h"
#include "engine/task/TaskFwd.h"

// The HUD's jail panel as the jail tile drives it: shown while the hero sits in jail, with the tries left,
// the popups of a failed and a successful escape, and the paid way out.
class IJailPanel {
 public:
  virtual ~IJailPanel() = default;
  virtual void ShowJail() = 0;
  virtual void HideJail() = 0;
  virtual void SetJailAttempts(int remaining, int max) = 0;
  virtual void PlayJailSuccessPopup() = 0;
  virtual void PlayJailFailPopup(int failStep) = 0;
  virtual engine::Task<> PayJailPrice(Currency price) = 0;
};
