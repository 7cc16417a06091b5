#pragma once

#include "engine/Enum.h"

// The pages of the PvP screen.
DROMAK_ENUM(EPvpScreenTab, int, Fight = 0, History = 1, League = 2, Pass = 3)
