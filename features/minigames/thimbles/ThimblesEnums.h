#pragma once

#include "engine/Enum.h"

namespace Thimbles_MiniGame::Enums {

// A stake currency; turned into an item type by its member name, never by its number.
DROMAK_ENUM(EBidType, int, None = 0, RUB = 1, Case = 2, USD = 3, Seeds = 4)
// The three stake sizes, in the order of the size buttons.
DROMAK_ENUM(EBidSize, int, small = 0, medium = 1, large = 2)
DROMAK_ENUM(EThimbleGameType, int, Bid = 0, Free = 1)
// The carousel's slide direction.
DROMAK_ENUM(SwapDirection, int, Left = 0, Right = 1)

}  // namespace Thimbles_MiniGame::Enums
