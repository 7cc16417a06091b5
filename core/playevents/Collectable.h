#pragma once

#include "engine/Enum.h"

// The resources a collect goal counts. Only a few item types have a counterpart here; every other item
// type is collected as None.
DROMAK_ENUM(Collectable, int, None = 0, USD = 1, RUB = 2, Exp = 3, Energy = 4, Authority = 5, Seeds = 6)
