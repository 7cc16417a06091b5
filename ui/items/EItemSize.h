#pragma once

#include "engine/Enum.h"

// The size variant of an item icon: the normal icon, the small one that stands inside a line of text, and
// the coloured in-text one.
DROMAK_ENUM(EItemSize, int, Default = 0, TextSymbolSize = 1, TextSymbolSizeColored = 2)
