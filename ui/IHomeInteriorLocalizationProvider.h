#pragma once

#include <cstdint>
#include <string>

// The home interior's texts.
class IHomeInteriorLocalizationProvider {
 public:
  virtual ~IHomeInteriorLocalizationProvider() = default;
  // The short level format, with one placeholder for the level.
  virtual std::string LevelShortLocalized() = 0;
  // The name of a piece of furniture, by its id.
  virtual std::string GetFurnitureName(std::int32_t furnitureId) = 0;
};
