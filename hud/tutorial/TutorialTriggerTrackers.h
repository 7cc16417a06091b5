#pragma once

#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "features/tutorial/ITutorialTriggerTrackers.h"

class EventTracker;

// The tutorials' trigger trackers, made from the goals' tracker kinds and kept for the app's life.
class TutorialTriggerTrackers final : public ITutorialTriggerTrackers {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<ITutorialTriggerTrackers>;
  TutorialTriggerTrackers();
  ~TutorialTriggerTrackers() override;

  bool Track(const EventTrackerInfo& trigger, std::function<void(const std::string& id)> onFired) override;
  void Deactivate(const std::string& id) override;

 private:
  std::vector<std::unique_ptr<EventTracker>> _eventTrackers;
};
