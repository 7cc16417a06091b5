#pragma once

#include "engine/Enum.h"

// How a board event starts: a chance-tile stop (acts once) or a lap completion (kept for some laps).
DROMAK_ENUM(EGameEventType, int, Once = 0, Lap = 1)
// Whether an event is good or bad for the player; it picks the sound, the panel and the text colour.
DROMAK_ENUM(EGameEventImpact, int, Neutral = 0, Bad = 1, Good = 2)
// What happened to a building, in the building-event texts.
DROMAK_ENUM(EBuildingEventType, int, None = 0, Acquired = 1, Captured = 2, Purchased = 3, Reclaimed = 4)
