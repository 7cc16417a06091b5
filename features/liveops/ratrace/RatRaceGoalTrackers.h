#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/liveops/ratrace/IRatRaceGoalTracker.h"

// Earns a fixed number of points for every tile the hero passes or lands on (the home tile raises
// nothing); the tile itself does not matter.
class RatRaceGoalTrackerPassTile final : public IRatRaceGoalTracker,
                                         public std::enable_shared_from_this<RatRaceGoalTrackerPassTile> {
 public:
  // A tracker already listening to the passed tiles.
  static std::shared_ptr<RatRaceGoalTrackerPassTile> Start(std::string eventId, std::int32_t pointsPerTile);
  RatRaceGoalTrackerPassTile(std::string eventId, std::int32_t pointsPerTile);
  ~RatRaceGoalTrackerPassTile() override;

  engine::Event<const std::string&, std::int32_t>& OnPointsEarned() override { return _onPointsEarned; }
  void Dispose() override;

  std::int32_t PointsPerTile() const { return _pointsPerTile; }

 private:
  std::string _eventId;
  std::int32_t _pointsPerTile;
  bool _subscribed = false;
  engine::Event<const std::string&, std::int32_t> _onPointsEarned;
};

// Reads the points per tile after the "PassTile" prefix (case-insensitive); 1 with a warning when the
// number is missing or not above 0.
class RatRaceGoalTrackerFactory final : public IRatRaceGoalTrackerFactory {
 public:
  using Interfaces = engine::di::Implements<IRatRaceGoalTrackerFactory>;

  std::shared_ptr<IRatRaceGoalTracker> Create(const std::string& eventId, const std::string& goalProgress) override;
};
