#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/dialogue/DialogueInfo.h"

// What the dialogue window plays: the dialogue, what runs once it has been gone through, whether the board
// is dimmed behind it, and the prefix of its lines' text keys.
struct DialogueWindowData {
  std::shared_ptr<const DialogueInfo> info;
  std::function<void()> onFinished;
  bool enableBackground = true;
  std::string dialogueTable = "Dialogue/";
};
