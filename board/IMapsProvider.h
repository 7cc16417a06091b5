#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The districts' rings of tile ids from the Maps table. A district's number is its row's position, from 0.
class IMapsProvider {
 public:
  virtual ~IMapsProvider() = default;

  // The tile ids of the map with that id; null, with an error line, for an id no row has.
  virtual const std::vector<std::string>* GetMapTileData(std::string_view mapId) const = 0;
  // The tile ids of the district; empty, with an error line, for a number outside the districts.
  virtual const std::vector<std::string>& GetMapTileData(std::int32_t mapNumber) const = 0;
  // The district's rouble pack factor; 1, with an error line, for a number outside the districts.
  virtual float GetMapTileIapModifier(std::int32_t mapNumber) const = 0;
  virtual std::int32_t GetMapsCount() const = 0;
};
