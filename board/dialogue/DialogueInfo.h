#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Enum.h"

// One line of a dialogue: who speaks it, from which side, and the key of its text.
struct DialogueStep {
  DROMAK_NESTED_ENUM(ESide, int, None = 0, Left = 1, Right = 2);

  std::int32_t index = 0;
  std::string characterID;
  ESide side = ESide::None;
  std::string textID;
};

// A dialogue: its id and its lines in the order they are shown.
struct DialogueInfo {
  std::string dialogueID;
  std::vector<DialogueStep> steps;
};
