#pragma once

#include <string>

// The player-facing texts of a district (an "area" on screen), by its map index counting from 0.
class IDistrictAreaLocalizationProvider {
 public:
  virtual ~IDistrictAreaLocalizationProvider() = default;

  // A format text with one placeholder {0} for a district name.
  virtual std::string AreaNameFormatLocalized() = 0;
  virtual std::string GetAreaNameLocalized(int mapIndex) = 0;
  virtual std::string GetAreaDescLocalized(int mapIndex) = 0;
};
