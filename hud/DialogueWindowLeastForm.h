#pragma once

#include <memory>

#include "board/dialogue/DialogueWindowData.h"

// Least form until DialogueWindow exists. It plays no dialogue: it logs "[DialogueWindow] <id>: <n> steps"
// and runs the data's onFinished once, in the next frame; it counts as open until then.
class DialogueWindowLeastForm {
 public:
  void Open(DialogueWindowData data);
  bool isInDialogue() const { return _state->open; }

 private:
  struct State {
    bool open = false;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};
