#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/tutorial/TutorialData.h"
#include "goals/trackers/EventTrackerInfo.h"
#include "ui/tutorial/TutorialStepData.h"

// The tutorials and their steps, as read from the configuration at start-up.
class ITutorialDataProvider {
 public:
  virtual ~ITutorialDataProvider() = default;
  // The first step row of the id; none, with an error, when there is none.
  virtual std::optional<TutorialStepData> GetStep(const std::string& stepId) = 0;
  // The first tutorial whose steps hold the id; none for an empty id or when no tutorial does.
  virtual std::optional<std::string> FindTutorialNameByStepId(const std::string& stepId) = 0;
  // The first tutorial of the list, a new player's entry tutorial; empty, with an error, without any.
  virtual std::string EntryTutorialName() = 0;
  // The first tutorial of the id; none, with an error, when there is none.
  virtual std::optional<TutorialData> GetTutorialData(const std::string& tutorialId) = 0;
  // The triggers of every tutorial that has one, in tutorial order.
  virtual std::vector<EventTrackerInfo> GetTutorialTriggers() = 0;
};
