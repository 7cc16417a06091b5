#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/IDisposable.h"

// Turns the hero's board moves into rat race points for one event, until disposed.
class IRatRaceGoalTracker : public engine::IDisposable {
 public:
  // The event id and the points earned.
  virtual engine::Event<const std::string&, std::int32_t>& OnPointsEarned() = 0;
};

// Makes a tracker from an event's goal string ("PassTile <points per tile>").
class IRatRaceGoalTrackerFactory {
 public:
  virtual ~IRatRaceGoalTrackerFactory() = default;
  // None for a blank or unsupported goal string.
  virtual std::shared_ptr<IRatRaceGoalTracker> Create(const std::string& eventId, const std::string& goalProgress) = 0;
};
