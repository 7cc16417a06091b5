#pragma once

// The header lives in player/; this one keeps older include lines building.
#include "player/IPlayerTimeTrackingController.h"
