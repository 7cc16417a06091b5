#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetReference.h"

// A district's extra art: fight location backgrounds and the map backgrounds.
struct MapAdditionalArt {
  std::int32_t MapId = 0;
  std::vector<AssetReference> FightLocations;
  AssetReference MapBackground;
  AssetReference MapBackgroundMini;
};

// The extra art of every district. Read from {"_arts": [{"MapId": 0, "FightLocations": [keys],
// "MapBackground": key, "MapBackgroundMini": key}]}.
class MapAdditionalArtsBundle {
 public:
  MapAdditionalArtsBundle() = default;
  explicit MapAdditionalArtsBundle(std::vector<MapAdditionalArt> arts) : _arts(std::move(arts)) {}

  // The shipped bundle; an unreadable file is logged and gives an empty bundle.
  static std::shared_ptr<MapAdditionalArtsBundle> Load(const std::string& path);

  // The first record of the district, or none.
  const MapAdditionalArt* GetFightLocations(std::int32_t mapId) const;

 private:
  std::vector<MapAdditionalArt> _arts;
};
