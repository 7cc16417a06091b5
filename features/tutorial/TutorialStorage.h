/*
 * Joins the tutorial progress interface to the player-data base class, so the object that answers
 * the queries also holds the saved model.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/tutorial/TutorialModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "ui/tutorial/ITutorialStorage.h"

// Keeps the tutorial's progress in "TutorialModel.save". Every change notifies the save. The step and
// completion records need an active tutorial: without one they warn and change nothing.
class TutorialStorage final : public AbstractPlayerDataStorage<TutorialModel>, public ITutorialStorage {
 public:
  using Interfaces = engine::di::Implements<ITutorialStorage, IPlayerDataStorage, engine::IDisposable>;

  std::string GetActiveTutorialId() override;
  bool ThisTutorialAlreadyStarted(const std::string& name) override;
  bool HistoryContainsTutorial(const std::string& name) override;
  bool ActiveTutorialHaveSameVersion(int version) override;
  bool HaveUncompletedTutorial() override;
  bool LegacyTutorialCompleted() override;
  bool KeyStepPassed() override;
  void StartTutorial(const TutorialData& tutorial) override;
  // Also adds the step to the active tutorial's history, so calling it twice for one step records
  // it twice.
  void SetCurrentStep(const TutorialStepData& step) override;
  std::optional<std::string> GetCurrentStepId() override;
  void SetPaidStep(const std::string& stepId) override;
  // Only the last paid step is remembered, and an empty id never counts as paid.
  bool StepAlreadyPaid(const std::string& stepId) override;
  void CompleteTutorial() override;
  void CompleteTutorial(const std::string& name) override;
  void RemoveTutorialFromHistory(const std::string& name) override;

 private:
  // Creates the model on first use; for code that is about to write.
  TutorialModel& Data();
  // Null without a model or an active tutorial, and creates neither.
  const ActiveTutorialData* Active() const;
};
