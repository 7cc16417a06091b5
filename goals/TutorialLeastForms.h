#pragma once

#include "ui/tutorial/ITutorialController.h"

// Least form until TutorialController exists. No tutorial ever runs.
class IdleTutorialController final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return false; }
};
