#pragma once

#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"

// Least form until TutorialInstaller exists. No tutorial ever runs.
class TutorialController final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return false; }
};

// Least form until TutorialInstaller exists. Nothing is saved, so no tutorial is left unfinished.
class TutorialStorage final : public ITutorialStorage {
 public:
  bool HaveUncompletedTutorial() override { return false; }
};
