#pragma once

#include <cstdint>

#include "engine/Enum.h"

// Why a raid battle was lost: the squad fell, or the app was closed during the battle.
DROMAK_ENUM(ERaidFailReason, std::int32_t, PartyWipe = 0, RageQuit = 1)
