#pragma once

#include <string>

#include "engine/serialization/Record.h"

// The play-time model: its data lives in the player statistics now; only its version is kept.
struct PlayerTimeTrackingModel {
  std::string Version = "1.39.0";
  DROMAK_RECORD(PlayerTimeTrackingModel, Version)
};

DROMAK_TYPE(PlayerTimeTrackingModel, "UI.PlayerStats.PlayerTimeTrackingModel")
