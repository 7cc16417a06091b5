#pragma once

#include <string>
#include <vector>

// The shipped street tiles of the raid locations, two per location, and the raid scene's street.
class RaidTileTemplates {
 public:
  // The content keys of a location's tiles, as its configuration names them.
  static std::vector<std::string> TileKeysOf(const std::string& locationId);
  // Registers every shipped tile template.
  static void Register();
};
