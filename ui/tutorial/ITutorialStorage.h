#pragma once

#include <optional>
#include <string>

struct TutorialData;
struct TutorialStepData;

// The tutorial's save, as the tutorial controller and other features ask it: the tutorial in progress
// with its current step, the history of started and passed tutorials, and the count of passed ones.
class ITutorialStorage {
 public:
  virtual ~ITutorialStorage() = default;
  // The active tutorial's id; empty with none.
  virtual std::string GetActiveTutorialId() = 0;
  virtual bool ThisTutorialAlreadyStarted(const std::string& name) = 0;
  virtual bool HistoryContainsTutorial(const std::string& name) = 0;
  virtual bool ActiveTutorialHaveSameVersion(int version) = 0;
  // True while the save holds a tutorial that was started and not yet completed.
  virtual bool HaveUncompletedTutorial() = 0;
  // The old save format marked its tutorial as completed.
  virtual bool LegacyTutorialCompleted() = 0;
  // A key step of the active tutorial was recorded as current.
  virtual bool KeyStepPassed() = 0;
  virtual void StartTutorial(const TutorialData& tutorial) = 0;
  virtual void SetCurrentStep(const TutorialStepData& step) = 0;
  // The active tutorial's current step; none with no active tutorial.
  virtual std::optional<std::string> GetCurrentStepId() = 0;
  // A reward step of the active tutorial that has paid, and whether `stepId` is the one that paid last.
  virtual void SetPaidStep(const std::string& stepId) = 0;
  virtual bool StepAlreadyPaid(const std::string& stepId) = 0;
  virtual void CompleteTutorial() = 0;
  virtual void CompleteTutorial(const std::string& name) = 0;
  virtual void RemoveTutorialFromHistory(const std::string& name) = 0;
};
