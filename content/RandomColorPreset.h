#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/math/Color.h"

// A named list of colours that map props draw their tint from, so that copies of one template differ.
// The generation values serve the tool that fills `colors`; the game reads only the colours.
struct RandomColorPreset {
  std::string presetName = "Default";
  std::vector<engine::Color> colors{engine::Color{1, 1, 1, 1}};
  int generateCount = 5;
  float colorIntensity = 0.7f;
  float brightnessMin = 0.4f;
  float brightnessMax = 1;

  static constexpr const char* FileName = "random_color_presets.json";

  // {"presets": [{"presetName": "...", "colors": [[r, g, b, a], ...]}]}; a colour of three numbers is
  // opaque. Entries it cannot read are logged and left out.
  static std::vector<std::shared_ptr<const RandomColorPreset>> Parse(const engine::Json& content);
  // The shipped presets; none, with the error logged, when the file cannot be read.
  static std::vector<std::shared_ptr<const RandomColorPreset>> LoadShipped();
};
