#pragma once

#include <optional>
#include <string>
#include <vector>

#include "goals/trackers/EventTrackerInfo.h"
#include "ui/tutorial/TutorialStepData.h"

// A typed tutorial: its resolved id, its trigger, its steps in run order (an entry is empty where the
// step id has no row) and its version (at least 1).
struct TutorialData {
  std::string TutorialName;
  EventTrackerInfo Trigger;
  std::vector<std::optional<TutorialStepData>> Steps;
  int Version = 1;
};
