#pragma once

#include <cstdint>
#include <string>

#include "engine/serialization/Record.h"

// A row of the Tutorial tables: a named, versioned list of step ids (comma-separated, in run order) with
// an optional trigger. `TutorialName` is the id when `TutorialId` is blank; a version below 1 reads as 1.
struct TutorialDataRaw {
  std::string TutorialId;
  std::string TutorialName;
  std::string Trigger;
  std::int32_t TriggerValue = 0;
  std::string TriggerItem;
  std::string TriggerCheck;
  std::string Steps;
  std::int32_t TutorialVersion = 1;

  DROMAK_RECORD(TutorialDataRaw, TutorialId, TutorialName, Trigger, TriggerValue, TriggerItem, TriggerCheck, Steps,
                TutorialVersion)
};

// A row of the TutorialSteps tables: the step's action on a UI spot, named by member names.
struct TutorialStepDataRaw {
  std::string StepId;
  bool IsKeyStep = false;
  std::string Target;
  std::string Action;
  bool Highlight = false;
  std::string Payload;

  DROMAK_RECORD(TutorialStepDataRaw, StepId, IsKeyStep, Target, Action, Highlight, Payload)
};
