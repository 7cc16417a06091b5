#pragma once

#include <string>

#include "engine/Event.h"
#include "platform/AnalyticsDetails.h"

// The tutorial's runner, as other features ask it. Only TutorialIsActive must be answered by every
// implementation; the others default to doing nothing (and to no events), so a stand-in needs no more.
class ITutorialController {
 public:
  virtual ~ITutorialController() = default;
  // True while a tutorial is being started or runs.
  virtual bool TutorialIsActive() = 0;
  // A start request, filtered by the start checks; ignored while a tutorial is active.
  virtual void StartTutorial(const std::string& id) { static_cast<void>(id); }
  // Starts the tutorial regardless of history, checks and board state.
  virtual void ForceStartTutorial(const std::string& id) { static_cast<void>(id); }
  virtual void CompleteTutorial() {}
  virtual void ForceCompleteTutorial() {}
  // Raised after each step that succeeded, with the tutorial and the step; null without a runner.
  virtual engine::Event<const Analytics::Data::TutorialDetails&>* StepChanged() { return nullptr; }
  virtual engine::Event<>* TutorialCompleted() { return nullptr; }
  virtual engine::Event<>* TutorialStarted() { return nullptr; }
};
