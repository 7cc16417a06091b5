#pragma once

#include <string>
#include <vector>

// Whether a taxi ride can serve a quest, and where to.
class ITaxiAvailabilityProvider {
 public:
  virtual ~ITaxiAvailabilityProvider() = default;
  // A taxi row exists for the current district and the taxi's unlock condition holds.
  virtual bool IsFeatureAvailable() = 0;
  // The taxi is opened (available, and the main line's completed share at least the row's percentage), the
  // quest is Active with a goal kind rides serve, and it has at least one target tile.
  virtual bool IsTaxiAvailableForQuest(const std::string& questId) = 0;
  // The board tiles a ride may take the hero to for the quest, in board order; never the hero's tile.
  virtual std::vector<std::string> GetTargetTiles(const std::string& questId) = 0;
};
