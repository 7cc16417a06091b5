#pragma once

#include "board/dialogue/DialogueWindowData.h"

class Quest;

// What the quests ask of the HUD and the overlay above them: the quest list redrawn, the next district
// announced, and the dialogue window. The HUD implements and binds it; without a HUD the calls do nothing
// and no dialogue is open.
class IQuestsHud {
 public:
  virtual ~IQuestsHud() = default;
  virtual bool HudExists() const = 0;
  virtual void DrawQuests() = 0;
  virtual void ShowNewDisctinctReady() = 0;
  virtual bool IsDialogueOpen() const = 0;
  // Plays the dialogue; its onFinished runs once it has been gone through (at once without a HUD).
  virtual void OpenDialogue(DialogueWindowData data) = 0;
  // Opens the quest's window over the board.
  virtual void OpenQuestWindow(const Quest& quest) = 0;
};
