/*
 * Creates a tracker for each tutorial trigger, starts it and owns it until destruction, handing
 * its id to the caller's callback when it fires.
 */
#include "hud/tutorial/TutorialTriggerTrackers.h"

#include <utility>

#include "goals/trackers/EventTracker.h"

TutorialTriggerTrackers::TutorialTriggerTrackers() = default;

TutorialTriggerTrackers::~TutorialTriggerTrackers() {
  for (const auto& tracker : _eventTrackers) tracker->Deactivate();
}

bool TutorialTriggerTrackers::Track(const EventTrackerInfo& trigger,
                                    std::function<void(const std::string& id)> onFired) {
  std::unique_ptr<EventTracker> tracker = EventTracker::CreateEventTracker(trigger.type);
  // No tracker could be made for this type: nothing is stored and the callback will never run.
  if (!tracker) return false;
  tracker->Init(trigger, [onFired = std::move(onFired)](EventTracker& fired) {
    if (fired.Info()) onFired(fired.Info()->Id);
  });
  tracker->Activate(true);
  _eventTrackers.push_back(std::move(tracker));
  return true;
}

void TutorialTriggerTrackers::Deactivate(const std::string& id) {
  // Stops every tracker with this id but keeps it in the list, so a callback may call this without
  // destroying the tracker that is firing.
  for (const auto& tracker : _eventTrackers)
    if (tracker->Info() && tracker->Info()->Id == id) tracker->Deactivate();
}
