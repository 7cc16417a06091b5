#pragma once

#include <memory>
#include <string_view>

#include "board/dialogue/DialogueInfo.h"

// The quest dialogues collected from the Quests table's dialogue steps, by dialogue id.
class IQuestDialogueDataProvider {
 public:
  virtual ~IQuestDialogueDataProvider() = default;
  // Null, with an error line, for an empty or unknown id.
  virtual std::shared_ptr<const DialogueInfo> GetDialogueInfo(std::string_view dialogueID) const = 0;
};
