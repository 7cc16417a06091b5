#pragma once

#include "engine/Enum.h"

// How a mini-game attempt was decided; AlwaysWin is a game without a losing outcome.
DROMAK_ENUM(EMinigameEndOption, int, Win = 0, Lose = 1, AlwaysWin = 2)
