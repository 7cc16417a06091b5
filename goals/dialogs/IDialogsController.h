#pragma once

#include <memory>
#include <string_view>

struct DialogueInfo;

// The character dialogues, built once from the Dialogs rows.
class IDialogsController {
 public:
  virtual ~IDialogsController() = default;
  // The dialogue of `dialogueID`, the same object on every call; null for an empty id and for an id
  // without rows.
  virtual std::shared_ptr<const DialogueInfo> GetDialogueInfo(std::string_view dialogueID) const = 0;
};
