#pragma once

#include <optional>
#include <string>

#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/task/TaskFwd.h"

// Writes a list of rewards as one line of rich text, as task and pass screens print what a task pays.
class IRewardContainerRenderer {
 public:
  virtual ~IRewardContainerRenderer() = default;
  // Each reward's icon tag and short amount (a character's name instead), joined by ", "; the localized
  // "none" text for a missing or empty list.
  virtual engine::Task<std::string> RewardToString(std::optional<RewardContainerList> rewards) = 0;
};
