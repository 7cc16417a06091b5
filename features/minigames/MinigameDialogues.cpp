#include "features/minigames/MinigameDialogues.h"

#include "board/dialogue/DialogueWindowData.h"

// Least form until DialogsController exists. Nothing is found, so nothing ever opens.
std::shared_ptr<const DialogueInfo> MinigameDialogues::GetDialogueInfo(const std::string&) const {
  return nullptr;
}

// Least form until DialogsController exists. A dialogue that cannot be played is gone through at once.
void MinigameDialogues::OpenDialogueWindow(DialogueWindowData data) {
  if (data.onFinished) data.onFinished();
}
