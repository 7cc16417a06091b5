/*
 * Looks a dialogue up by its id and hands it, with the completion callback, to the shared dialogue
 * window.
 */
#include "app/GameFightEndDialogue.h"

#include <utility>

#include "board/dialogue/DialogueWindow.h"

namespace app {

GameFightEndDialogue::GameFightEndDialogue(std::shared_ptr<IDialogsController> dialogs)
    : _dialogs(std::move(dialogs)) {}

bool GameFightEndDialogue::Play(std::string_view id, std::function<void()> onFinished) {
  std::shared_ptr<const DialogueInfo> info = _dialogs ? _dialogs->GetDialogueInfo(id) : nullptr;
  // On false the callback is dropped without being run, so the caller has to carry on by itself.
  if (!info) return false;
  DialogueWindowData data;
  data.info = std::move(info);
  data.onFinished = std::move(onFinished);
  DialogueWindow::inst().Open(std::move(data));
  return true;
}

}  // namespace app
