/*
 * Turns the remote config rows for tutorials and their steps into typed data and answers lookups
 * on it. InitializeConfig has to run first, since until then both lists are empty and the lookups
 * find nothing. It fills the step list, then builds each tutorial with copies of its steps, so
 * later lookups need no further config read. Bad values are logged and replaced or marked instead
 * of stopping the load, and table order decides both the entry tutorial and which duplicate wins.
 */
#include "features/tutorial/TutorialDataProvider.h"

#include <exception>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/tutorial/TutorialBinaryCodec.h"
#include "features/tutorial/TutorialSteps.h"

namespace {

constexpr const char* kProviderTag = "TutorialDataProvider";

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

TutorialDataProvider::TutorialDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

// A read that throws a std::exception becomes a logged null, so the caller can try other tables
// instead of failing the whole load.
template <class Rows>
std::shared_ptr<const Rows> TutorialDataProvider::Read(ERemoteConfigs config) {
  try {
    return _remoteConfigs->GetData<Rows>(config);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[") + kProviderTag + "] " + engine::Enum::ToString(config) +
                       " does not read: " + e.what());
    return nullptr;
  }
}

void TutorialDataProvider::InitializeConfig() {
  // Clearing first lets a repeated call rebuild the lists instead of appending duplicates; without
  // remote configs both stay empty.
  _tutorialSteps.clear();
  _tutorials.clear();
  if (!_remoteConfigs) return;
  auto tutorials = Read<std::vector<TutorialDataRaw>>(ERemoteConfigs::Tutorial3);
  auto steps = Read<std::vector<TutorialStepDataRaw>>(ERemoteConfigs::TutorialSteps3);
  // The two tables are replaced as a pair: if just one fails to read, the other is dropped too, so
  // step ids are not looked up in a table from the other set.
  if (!tutorials || !steps) {
    engine::Log::Warning(std::string("[") + kProviderTag +
                         "] Tutorial3/TutorialSteps3 not found under badge, falling back to Tutorial/TutorialSteps.");
    tutorials = Read<std::vector<TutorialDataRaw>>(ERemoteConfigs::Tutorial);
    steps = Read<std::vector<TutorialStepDataRaw>>(ERemoteConfigs::TutorialSteps);
  }
  // The tutorials' lists point at the steps, so the steps come first.
  if (steps) ReadSteps(*steps);
  if (tutorials) ReadTutorials(*tutorials);
}

void TutorialDataProvider::ReadSteps(const std::vector<TutorialStepDataRaw>& rows) {
  for (const TutorialStepDataRaw& raw : rows) {
    TutorialStepData step;
    step.StepId = raw.StepId;
    step.IsKeyStep = raw.IsKeyStep;
    step.Highlight = raw.Highlight;
    step.Payload = raw.Payload;
    // A blank cell is allowed and keeps the default of TutorialStepData; only text that does not
    // parse marks the step Invalid. The row stays in the list either way, so its id still
    // resolves.
    if (!IsBlank(raw.Target) && !engine::Enum::TryParse(raw.Target, step.Target, true)) {
      engine::Log::Error(std::string("[") + kProviderTag + "] Unknown EPlaceHolder '" + raw.Target + "' for StepId '" +
                         raw.StepId + "'.");
      step.Target = EPlaceHolder::Authority;
      step.Invalid = true;
    }
    if (!IsBlank(raw.Action) && !engine::Enum::TryParse(raw.Action, step.Action, true)) {
      engine::Log::Error(std::string("[") + kProviderTag + "] Unknown ETutorialStepType '" + raw.Action + "' for StepId '" +
                         raw.StepId + "'.");
      step.Action = ETutorialStepType::Click;
      step.Invalid = true;
    }
    _tutorialSteps.push_back(std::move(step));
  }
}

void TutorialDataProvider::ReadTutorials(const std::vector<TutorialDataRaw>& rows) {
  for (const TutorialDataRaw& raw : rows) {
    const std::string id = IsBlank(raw.TutorialId) ? raw.TutorialName : raw.TutorialId;
    if (IsBlank(id)) {
      engine::Log::Error(std::string("[") + kProviderTag + "] Tutorial without TutorialId/TutorialName skipped.");
      continue;
    }
    TutorialData tutorial;
    tutorial.TutorialName = id;
    EEventTrackerType trigger = EEventTrackerType::None;
    if (!IsBlank(raw.Trigger) && !engine::Enum::TryParse(raw.Trigger, trigger, true)) {
      engine::Log::Error(std::string("[") + kProviderTag + "] Unknown EEventTrackerType '" + raw.Trigger +
                         "' for Tutorial '" + id + "'.");
      trigger = EEventTrackerType::None;
    }
    tutorial.Trigger.type = trigger;
    tutorial.Trigger.progressCheck = raw.TriggerCheck;
    // The same resolved id that GetTutorialData compares, so a trigger leads back to its tutorial.
    tutorial.Trigger.Id = id;
    tutorial.Trigger.item = raw.TriggerItem;
    tutorial.Trigger.value = raw.TriggerValue;
    // Keeps the version at 1 or above: 0 and -2 both become 1, while 3 stays 3.
    tutorial.Version = raw.TutorialVersion > 1 ? raw.TutorialVersion : 1;
    if (raw.Steps.empty())
      engine::Log::Error(std::string("[") + kProviderTag + "] Tutorial '" + id + "' has no Steps.");
    // An id without a row still adds an empty entry, so positions match the list: for steps A, B,
    // C with no row for B, the result is A, empty, C.
    for (const std::string& stepId : SplitStepIds(raw.Steps)) tutorial.Steps.push_back(GetStep(stepId));
    _tutorials.push_back(std::move(tutorial));
  }
}

std::vector<std::string> TutorialDataProvider::SplitStepIds(const std::string& steps) {
  return TutorialSteps::SplitPayload(steps);
}

std::optional<TutorialStepData> TutorialDataProvider::GetStep(const std::string& stepId) {
  for (const TutorialStepData& step : _tutorialSteps)
    if (step.StepId == stepId) return step;
  engine::Log::Error("Can't find TutorialStepData for id " + stepId);
  return std::nullopt;
}

// Empty entries are skipped, and a step shared by several tutorials gives the first of them in
// table order.
std::optional<std::string> TutorialDataProvider::FindTutorialNameByStepId(const std::string& stepId) {
  if (stepId.empty()) return std::nullopt;
  for (const TutorialData& tutorial : _tutorials)
    for (const auto& step : tutorial.Steps)
      if (step && step->StepId == stepId) return tutorial.TutorialName;
  return std::nullopt;
}

// Rows skipped for a blank id do not count: if the first row has none, the second becomes the
// entry tutorial.
std::string TutorialDataProvider::EntryTutorialName() {
  if (_tutorials.empty()) {
    engine::Log::Error(std::string("[") + kProviderTag + "] There is no tutorial, so there is no entry tutorial.");
    return {};
  }
  return _tutorials.front().TutorialName;
}

std::optional<TutorialData> TutorialDataProvider::GetTutorialData(const std::string& tutorialId) {
  for (const TutorialData& tutorial : _tutorials)
    if (tutorial.TutorialName == tutorialId) return tutorial;
  engine::Log::Error("Can't find TutorialData for id " + tutorialId);
  return std::nullopt;
}

// A tutorial whose trigger was blank or unknown has type None and is left out here, yet
// GetTutorialData still finds it by id.
std::vector<EventTrackerInfo> TutorialDataProvider::GetTutorialTriggers() {
  std::vector<EventTrackerInfo> triggers;
  for (const TutorialData& tutorial : _tutorials)
    if (tutorial.Trigger.type != EEventTrackerType::None) triggers.push_back(tutorial.Trigger);
  return triggers;
}
