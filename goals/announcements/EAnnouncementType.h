#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The kinds of the HUD banner's announcements; the banner picks its picture by the kind.
DROMAK_ENUM(EAnnouncementType, std::int32_t, Achievement = 0, BossBattle = 1, DistrictUnlock = 2, Raid = 3)
