#pragma once

#include <cstdint>
#include <string>

// Characters' display names by id.
class IDromakLocalizationProvider {
 public:
  virtual ~IDromakLocalizationProvider() = default;
  // "Characters/hero.name.<hero character>" for -1, "Characters/boss.name.<id>" above 999, else
  // "Characters/dromak.name.<id>", in the current language.
  virtual std::string GetDromakNameLocalizedById(std::int32_t id) = 0;
};
