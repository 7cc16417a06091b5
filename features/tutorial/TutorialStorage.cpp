/*
 * Keeps the record of the active tutorial, the steps reached in each tutorial and the number of
 * tutorials passed, all in one TutorialModel. Queries go through Active and treat a missing model
 * as no progress; StartTutorial and the changes made by name go through Data, which creates the
 * model. Each change ends in InvokeOnChange, so listeners see the finished state.
 */
#include "features/tutorial/TutorialStorage.h"

#include <memory>
#include <utility>

#include "engine/Log.h"
#include "features/tutorial/TutorialData.h"

namespace {
constexpr const char* kStorageTag = "[TutorialStorage] ";
}

TutorialModel& TutorialStorage::Data() {
  if (!Model) Model = std::make_shared<TutorialModel>();
  return *Model;
}

// The pointer leads into the model's optional, so it must not be used after ActiveTutorial is
// reset or replaced.
const ActiveTutorialData* TutorialStorage::Active() const {
  return Model && Model->ActiveTutorial ? &*Model->ActiveTutorial : nullptr;
}

std::string TutorialStorage::GetActiveTutorialId() {
  const ActiveTutorialData* active = Active();
  return active ? active->TutorialId : std::string();
}

bool TutorialStorage::ThisTutorialAlreadyStarted(const std::string& name) {
  const ActiveTutorialData* active = Active();
  return active && active->TutorialId == name;
}

// True from a tutorial's first recorded step on, not just after its completion, because
// SetCurrentStep already creates the entry.
bool TutorialStorage::HistoryContainsTutorial(const std::string& name) {
  return Model && Model->History.contains(name);
}

bool TutorialStorage::ActiveTutorialHaveSameVersion(int version) {
  const ActiveTutorialData* active = Active();
  return active && active->Version == version;
}

bool TutorialStorage::HaveUncompletedTutorial() { return Active() != nullptr; }

bool TutorialStorage::LegacyTutorialCompleted() { return Model && Model->CurrentTutorial == -1; }

bool TutorialStorage::KeyStepPassed() {
  const ActiveTutorialData* active = Active();
  return active && active->KeyStepPassed;
}

void TutorialStorage::StartTutorial(const TutorialData& tutorial) {
  if (tutorial.Steps.empty() || !tutorial.Steps.front()) {
    engine::Log::Error(kStorageTag + std::string("Tutorial '") + tutorial.TutorialName +
                       "' has no first step; it does not start.");
    return;
  }
  const TutorialStepData& first = *tutorial.Steps.front();
  ActiveTutorialData active;
  active.TutorialId = tutorial.TutorialName;
  active.CurrentStepId = first.StepId;
  active.KeyStepPassed = false;
  active.Version = tutorial.Version;
  // The record has to be in place before SetCurrentStep, which does nothing but warn without an
  // active tutorial. That call also writes the first step to the history and notifies, so a start
  // notifies twice.
  Data().ActiveTutorial = std::move(active);
  SetCurrentStep(first);
  InvokeOnChange(*this);
}

void TutorialStorage::SetCurrentStep(const TutorialStepData& step) {
  if (!Active()) {
    engine::Log::Warning(kStorageTag + std::string("No active tutorial to record step '") + step.StepId + "' in.");
    return;
  }
  ActiveTutorialData& active = *Model->ActiveTutorial;
  active.CurrentStepId = step.StepId;
  // Steps are appended without a check for duplicates: starting a tutorial again at "a" after "a",
  // "b" gives "a", "b", "a".
  Model->History[active.TutorialId].push_back(step.StepId);
  // The flag is only ever raised here; a later ordinary step leaves it set, and StartTutorial
  // clears it.
  if (step.IsKeyStep) active.KeyStepPassed = true;
  InvokeOnChange(*this);
}

std::optional<std::string> TutorialStorage::GetCurrentStepId() {
  const ActiveTutorialData* active = Active();
  return active ? std::optional<std::string>(active->CurrentStepId) : std::nullopt;
}

void TutorialStorage::SetPaidStep(const std::string& stepId) {
  if (!Active()) return;
  Model->ActiveTutorial->PaidStepId = stepId;
  InvokeOnChange(*this);
}

bool TutorialStorage::StepAlreadyPaid(const std::string& stepId) {
  const ActiveTutorialData* active = Active();
  return active && !stepId.empty() && active->PaidStepId == stepId;
}

void TutorialStorage::CompleteTutorial() {
  if (!Active()) {
    engine::Log::Warning(kStorageTag + std::string("No active tutorial to complete."));
    return;
  }
  ++Model->TutorialsPassedCount;
  // Must come before the reset, which destroys the id. try_emplace keeps the steps already
  // recorded.
  Model->History.try_emplace(Model->ActiveTutorial->TutorialId);
  Model->ActiveTutorial.reset();
  InvokeOnChange(*this);
}

// Needs no active tutorial. It clears whichever one is active, whatever its name, and counts every
// call, even for a name already in the history.
void TutorialStorage::CompleteTutorial(const std::string& name) {
  TutorialModel& model = Data();
  model.History.try_emplace(name);
  model.ActiveTutorial.reset();
  ++model.TutorialsPassedCount;
  InvokeOnChange(*this);
}

// The passed count stays as it is, and an active tutorial with another id is left running.
void TutorialStorage::RemoveTutorialFromHistory(const std::string& name) {
  TutorialModel& model = Data();
  model.History.erase(name);
  if (model.ActiveTutorial && model.ActiveTutorial->TutorialId == name) model.ActiveTutorial.reset();
  InvokeOnChange(*this);
}
