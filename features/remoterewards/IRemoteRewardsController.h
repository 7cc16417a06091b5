#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/task/TaskFwd.h"

// The gift rewards the backend issued to the player and that the game can grant, and their confirmation
// ("claim") to the backend. Main thread.
class IRemoteRewardsController {
 public:
  virtual ~IRemoteRewardsController() = default;
  // The known issued ids, one id an element; none before the first SetIssuedRewards and after a claim.
  virtual const std::optional<std::vector<std::string>>& IssuedRewards() const = 0;
  // Replaces the issued ids with those of a backend check (an element may hold several, comma-separated);
  // ids the reward catalogue does not know are dropped, and when none is left the list is claimed at once.
  virtual void SetIssuedRewards(std::vector<std::string> issuedRewards) = 0;
  // Confirms the last issued list to the backend and forgets the ids.
  virtual engine::Task<> ClaimRewards() = 0;
  // Records the last issued list as granted, on disk at once; called before the gift is granted. Its ids
  // are not offered again, in this run or a later one, until its claim reaches the backend.
  virtual void MarkGranted() = 0;
};
