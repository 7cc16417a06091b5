#pragma once

#include <string>
#include <vector>

#include "engine/serialization/Record.h"

// The backend's gift entries already granted to the player whose claim has not reached the backend yet.
struct RemoteRewardsModel {
  std::string Version = "1.43.0";
  std::vector<std::string> GrantedRewards;
  DROMAK_RECORD(RemoteRewardsModel, Version, GrantedRewards)
};

DROMAK_TYPE(RemoteRewardsModel, "RemoteRewards.RemoteRewardsModel")
