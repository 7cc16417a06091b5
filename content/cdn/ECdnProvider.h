#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The content delivery networks that hold the game's remote content. The member order is the switching
// order: after the last comes the first again. Stored and logged by member name.
DROMAK_ENUM(ECdnProvider, std::int32_t, Yandex = 0, EngineCloud = 1)

// Where a country code came from.
DROMAK_ENUM(ECdnDecisionSource, std::int32_t, Geo = 0, Cache = 1, DeviceRegion = 2, Default = 3)
