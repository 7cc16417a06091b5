#pragma once

#include <string>
#include <vector>

#include "characters/DromakInGangPreset.h"

// The gang presets of the fight balance, which the characters read to pick and unlock enemies; the fights
// implement it.
class IGangPresetDataProvider {
 public:
  virtual ~IGangPresetDataProvider() = default;
  // The entries of the preset in order; empty (and logged) for an unknown id.
  virtual std::vector<DromakInGangPreset> GetGangPreset(const std::string& gangId) = 0;
};

