#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// The tutorial in progress: its id, the step that was current last, whether a key step was recorded as
// current, the tutorial's version when it started, and the reward step that has paid last (empty before
// any), so that a resume at that step does not pay it again.
struct ActiveTutorialData {
  std::string TutorialId;
  std::string CurrentStepId;
  bool KeyStepPassed = false;
  std::int32_t Version = 0;
  std::string PaidStepId{};
  DROMAK_RECORD(ActiveTutorialData, TutorialId, CurrentStepId, KeyStepPassed, Version, PaidStepId)
};

// The tutorial's save: the tutorial in progress, the number of passed tutorials, every tutorial started
// or passed with the step ids recorded for it (an empty list: passed without a recorded step), and the
// tutorial number of the old save format, where -1 means its tutorial was completed.
struct TutorialModel {
  std::string Version = "1.43.1";
  std::optional<ActiveTutorialData> ActiveTutorial;
  std::int32_t LegacyTutorialId = 0;
  std::int32_t TutorialsPassedCount = 0;
  std::map<std::string, std::vector<std::string>> History;
  std::int32_t CurrentTutorial = 0;
  DROMAK_RECORD(TutorialModel, Version, ActiveTutorial, LegacyTutorialId, TutorialsPassedCount, History,
                CurrentTutorial)
};

DROMAK_TYPE(TutorialModel, "Tutorial.TutorialModel")
