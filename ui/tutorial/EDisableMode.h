#pragma once

#include <cstdint>

#include "engine/Enum.h"

// What closes a tooltip: any press on the screen, the tooltip's time running out, or only an explicit hide
// (or a HUD state change).
DROMAK_ENUM(EDisableMode, std::int32_t, Tap = 0, Time = 1, Custom = 2)
