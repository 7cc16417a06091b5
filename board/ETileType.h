#pragma once

#include <string_view>

#include "engine/Enum.h"

// The kind of a board tile, told by the first letter of its id.
DROMAK_ENUM(ETileType, int, Empty = 0, XATA = 1, Trade = 2, Business = 3, Store = 4, Chance = 5, Hospital = 6,
            Jail = 7, Fight = 8, Granny = 9)

namespace TileTypes {

// The type of a tile id by its first character, case-sensitive: "T" Trade, "X" XATA, "B" Business, "C"
// Chance, "F" Fight, "G" Granny, "J" Jail, "S" Store; every other character (and an empty id) Empty. No id
// gives Hospital.
constexpr ETileType GetTileType(std::string_view tileID) {
  if (tileID.empty()) return ETileType::Empty;
  switch (tileID.front()) {
    case 'T':
      return ETileType::Trade;
    case 'X':
      return ETileType::XATA;
    case 'B':
      return ETileType::Business;
    case 'C':
      return ETileType::Chance;
    case 'F':
      return ETileType::Fight;
    case 'G':
      return ETileType::Granny;
    case 'J':
      return ETileType::Jail;
    case 'S':
      return ETileType::Store;
    default:
      return ETileType::Empty;
  }
}

}  // namespace TileTypes
