#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/minigames/IMinigameDialogues.h"
#include "goals/dialogs/IDialogsController.h"

namespace app {

// The mini-games' dialogues: the character dialogues by id, played in the overlay's dialogue window.
class GameMinigameDialogues final : public IMinigameDialogues {
 public:
  using Inject = engine::di::Deps<IDialogsController>;

  explicit GameMinigameDialogues(std::shared_ptr<IDialogsController> dialogs);

  std::shared_ptr<const DialogueInfo> GetDialogueInfo(const std::string& dialogueId) const override;
  void OpenDialogueWindow(DialogueWindowData data) override;
  void HideDialogueWindow() override;

 private:
  std::shared_ptr<IDialogsController> _dialogs;
};

}  // namespace app
