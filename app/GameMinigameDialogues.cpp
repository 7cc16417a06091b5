/*
 * Passes lookups to the dialogs controller, and opening and closing to the shared dialogue window,
 * keeping no record here of what is open.
 */
#include "app/GameMinigameDialogues.h"

#include <utility>

#include "board/dialogue/DialogueWindow.h"
#include "board/dialogue/DialogueWindowData.h"

namespace app {

GameMinigameDialogues::GameMinigameDialogues(std::shared_ptr<IDialogsController> dialogs)
    : _dialogs(std::move(dialogs)) {}

std::shared_ptr<const DialogueInfo> GameMinigameDialogues::GetDialogueInfo(const std::string& dialogueId) const {
  // Without a controller the result is null, so a caller checks it before reading the dialogue.
  return _dialogs ? _dialogs->GetDialogueInfo(dialogueId) : nullptr;
}

void GameMinigameDialogues::OpenDialogueWindow(DialogueWindowData data) {
  DialogueWindow::inst().Open(std::move(data));
}

// A close from outside: the window goes without running the dialogue's onFinished.
void GameMinigameDialogues::HideDialogueWindow() {
  // With no current window the call does nothing.
  if (DialogueWindow* window = DialogueWindow::Current()) window->Show(false);
}

}  // namespace app
