#pragma once

#include "engine/task/TaskFwd.h"

// The wheel's introduction dialogue, played at most once per few minutes of game time.
class IFortuneWheelDialogueController {
 public:
  virtual ~IFortuneWheelDialogueController() = default;
  virtual bool DialogueIsNeeded() const = 0;
  virtual bool IsInDialogue() const = 0;
  // Ends when the dialogue has been gone through or hidden, or at once without a dialogue.
  virtual engine::Task<> ShowDialogue() = 0;
  virtual void HideDialogue() = 0;
};
