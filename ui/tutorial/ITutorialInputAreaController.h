#pragma once

#include <string>

#include "engine/task/TaskFwd.h"
#include "ui/tutorial/EPlaceHolder.h"

class ObservedButton;

// The tutorial's input area: the screen cover that lets the player press exactly one control.
class ITutorialInputAreaController {
 public:
  virtual ~ITutorialInputAreaController() = default;
  // Waits until the control of the place is on screen and pressable, opens the cover over it (highlighted
  // when asked) and answers true once the player pressed it (or its button went away while awaited);
  // false on every failure and when cancelled. Never throws.
  virtual engine::Task<bool> WaitClickToAllowedPlace(EPlaceHolder clickablePlace, bool highlight,
                                                     std::string placeId) = 0;
  // The cover over the whole screen with the button highlighted; no hole, no click awaited.
  virtual engine::Task<> HighlightButton(ObservedButton* button) = 0;
  // The highlight taken away; the cover stays as it is.
  virtual engine::Task<> DisableDark() = 0;
  // The cover hidden: input is free.
  virtual void Disable() = 0;
  // The cover shown over the whole screen.
  virtual void Enable() = 0;
  // Ends the pending click wait (it answers false) and starts taking the highlight away.
  virtual void CancelPendingClick() = 0;
};
