#pragma once

// A completed line of a dialogue: its position in the dialogue and the dialogue's number of lines.
struct DialogStepInfo {
  int stepID = 0;
  int totalSteps = 0;

  friend bool operator==(const DialogStepInfo&, const DialogStepInfo&) = default;
};
