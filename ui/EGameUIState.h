#pragma once

#include "engine/Enum.h"

// What the game scene's HUD shows: the board with its panels (Vovurido), a tile's view, the home, a
// fight, the mini-games, nothing (None), or a pause. The UI kit's popup queue waits for the board; the
// board switches the HUD into and out of a tile's view.
DROMAK_ENUM(EGameUIState, int, None = 0, Tile = 1, Vovurido = 2, Home = 3, Fight = 4, Any = 5, Minigames = 6,
            Paused = 7)
