#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The street-king league's saved run. Every change queues a save.
class IStreetKingEventStorage {
 public:
  virtual ~IStreetKingEventStorage() = default;
  virtual std::string ActiveEventId() const = 0;
  virtual std::vector<std::string> BotIds() const = 0;
  virtual std::int32_t RunPoints() const = 0;
  virtual std::int32_t PointsThisFight() const = 0;
  // Opens a run of `eventId` with no points and no bots.
  virtual void StartRun(const std::string& eventId) = 0;
  virtual void SetBotIds(std::vector<std::string> botIds) = 0;
  // Adds `points` to the run's and to the fight's count.
  virtual void AddPoints(std::int32_t points) = 0;
  virtual void ResetPointsThisFight() = 0;
  // No run: no id, no bots, no points.
  virtual void Clear() = 0;
};
