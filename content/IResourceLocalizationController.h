#pragma once

#include <string>

#include "engine/task/Task.h"

// The current district's per-language content groups.
class IResourceLocalizationController {
 public:
  virtual ~IResourceLocalizationController() = default;
  // True when the groups of that language code are loaded already.
  virtual engine::Task<bool> IsResourceLocalizationReady(std::string languageCode) = 0;
  // Loads the groups of that language code at low priority.
  virtual engine::Task<> LoadResourceLocalization(std::string languageCode) = 0;
};
