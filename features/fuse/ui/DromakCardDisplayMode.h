#pragma once

#include <cstdint>

#include "engine/Enum.h"

// How a fuse mini card draws: with its select and decrease buttons on the fuse screen, or as a plain count in
// the confirmation popup.
DROMAK_ENUM(DromakCardDisplayMode, std::int32_t, Interactive = 0, ReadOnly = 1)
