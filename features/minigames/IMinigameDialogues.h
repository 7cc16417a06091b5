#pragma once

#include <memory>
#include <string>

struct DialogueInfo;
struct DialogueWindowData;

// The dialogues the mini-games play: a dialogue by its id, and the overlay's dialogue window.
class IMinigameDialogues {
 public:
  virtual ~IMinigameDialogues() = default;
  // The configured dialogue; null when there is none of that id.
  virtual std::shared_ptr<const DialogueInfo> GetDialogueInfo(const std::string& dialogueId) const = 0;
  // Plays the dialogue; the data's onFinished runs once it has been gone through.
  virtual void OpenDialogueWindow(DialogueWindowData data) = 0;
  // Takes the window off the screen without running onFinished.
  virtual void HideDialogueWindow() = 0;
};
