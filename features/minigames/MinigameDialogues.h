#pragma once

#include "engine/di/Deps.h"
#include "features/minigames/IMinigameDialogues.h"

// Least form until DialogsController exists. No dialogue is configured for the mini-games, so every look-up
// answers none and the games go on without their dialogues; the window calls do nothing.
class MinigameDialogues final : public IMinigameDialogues {
 public:
  using Interfaces = engine::di::Implements<IMinigameDialogues>;

  std::shared_ptr<const DialogueInfo> GetDialogueInfo(const std::string& dialogueId) const override;
  void OpenDialogueWindow(DialogueWindowData data) override;
  void HideDialogueWindow() override {}
};
