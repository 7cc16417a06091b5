#pragma once

#include "engine/task/TaskFwd.h"
#include "ui/tutorial/TutorialStepData.h"

// One kind of tutorial step: carries out the rows of its action. One instance serves every row of its
// kind; between runs it keeps only whether its last run failed.
class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;
  // Whether the last completed run of Execute failed.
  virtual bool StepFailed() const = 0;
  // True lets the next step start at once; false asks for the pause between steps.
  virtual bool HaveNoDelay() const = 0;
  virtual engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) = 0;
};
