#pragma once

#include <functional>
#include <string>

#include "goals/trackers/EventTrackerInfo.h"

// The trigger trackers of the tutorials: a goal tracker per trigger, made by kind by the goals above, that
// calls back each time a matching play event counts. Bound by the HUD's tutorial link.
class ITutorialTriggerTrackers {
 public:
  virtual ~ITutorialTriggerTrackers() = default;
  // Makes, initialises and activates (counting progress that already exists) the tracker of `trigger`;
  // false, with nothing made, for a kind without a tracker.
  virtual bool Track(const EventTrackerInfo& trigger, std::function<void(const std::string& id)> onFired) = 0;
  // Deactivates every tracker made for the tutorial `id`.
  virtual void Deactivate(const std::string& id) = 0;
};
