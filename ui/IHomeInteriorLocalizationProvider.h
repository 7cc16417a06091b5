#pragma once

#include <string>

// The home interior's texts.
class IHomeInteriorLocalizationProvider {
 public:
  virtual ~IHomeInteriorLocalizationProvider() = default;
  // The short level format, with one placeholder for the level.
  virtual std::string LevelShortLocalized() = 0;
};
