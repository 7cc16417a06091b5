#pragma once

#include <string>

#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/ETutorialStepType.h"

// One typed tutorial step row: its action on a UI spot, whether it is a key step (once recorded, an
// interrupted tutorial is completed rather than resumed), whether it highlights its target, and the
// step's own payload text. `Invalid` marks a row whose target or action named no member: it keeps its
// place in its tutorial, and running it fails the step instead of acting on a fallback value.
struct TutorialStepData {
  std::string StepId;
  bool IsKeyStep = false;
  EPlaceHolder Target = EPlaceHolder::None;
  ETutorialStepType Action = ETutorialStepType::Click;
  std::string Payload;
  bool Highlight = false;
  bool Invalid = false;
};
