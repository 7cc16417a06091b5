#pragma once

#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"

// Least form until the tutorial lands: no tutorial ever runs.
class TutorialController final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return false; }
};

// Least form until the tutorial lands: nothing is saved, so no tutorial is left unfinished.
class TutorialStorage final : public ITutorialStorage {
 public:
  bool HaveUncompletedTutorial() override { return false; }
};
