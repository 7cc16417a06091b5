/*
 * Opens the dialogue window on the dialogue found by id, and wraps the caller's callback so that
 * it receives a side worked out before the window opens.
 */
#include "app/GameFightIntroDialogue.h"

#include <utility>

#include "board/dialogue/DialogueInfo.h"
#include "board/dialogue/DialogueWindow.h"

namespace app {

GameFightIntroDialogue::GameFightIntroDialogue(std::shared_ptr<IDialogsController> dialogs)
    : _dialogs(std::move(dialogs)) {}

bool GameFightIntroDialogue::Play(std::string_view id, std::function<void(EDialogueSide lastSide)> onFinished) {
  std::shared_ptr<const DialogueInfo> info = _dialogs ? _dialogs->GetDialogueInfo(id) : nullptr;
  // An empty step list is refused too, since back() below needs at least one step.
  if (!info || info->steps.empty()) return false;
  // The two enums name the same sides with the same values.
  const auto lastSide = static_cast<EDialogueSide>(static_cast<int>(info->steps.back().side));
  DialogueWindowData data;
  // The move empties info, so lastSide has to be read before it.
  data.info = std::move(info);
  data.onFinished = [onFinished = std::move(onFinished), lastSide] {
    if (onFinished) onFinished(lastSide);
  };
  DialogueWindow::inst().Open(std::move(data));
  return true;
}

}  // namespace app
