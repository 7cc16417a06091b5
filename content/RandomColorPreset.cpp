/*
 * Turns the JSON list of colour presets into shared, immutable objects. LoadShipped builds the
 * path and reads the text, and Parse checks the entries one by one, so a bad entry costs only
 * itself while an unreadable file costs the whole list. Problems reading the file end in the log
 * and an empty result.
 */
#include "content/RandomColorPreset.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

namespace {
bool ReadPresetColor(const engine::Json& item, engine::Color& into) {
  if (!item.is_array() || (item.size() != 3 && item.size() != 4)) return false;
  // Alpha starts at 1, so [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1). The size check above also
  // keeps the loop inside these four slots.
  float c[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < item.size(); ++i) {
    if (!item[i].is_number()) return false;
    c[i] = item[i].get<float>();
  }
  into = engine::Color{c[0], c[1], c[2], c[3]};
  return true;
}
}  // namespace

std::vector<std::shared_ptr<const RandomColorPreset>> RandomColorPreset::Parse(const engine::Json& content) {
  std::vector<std::shared_ptr<const RandomColorPreset>> presets;
  const engine::Json* list = content.is_object() ? engine::json::Find(content, "presets") : nullptr;
  if (!list || !list->is_array()) {
    engine::Log::Error("[RandomColorPreset] No \"presets\" list: no colour presets.");
    return presets;
  }
  for (const engine::Json& item : *list) {
    RandomColorPreset preset;
    bool readable = item.is_object();
    if (readable) {
      engine::json::ReadText(item, "presetName", preset.presetName);
      if (const engine::Json* colors = engine::json::Find(item, "colors"); colors && colors->is_array()) {
        // A new preset already holds one white colour, which the listed ones must replace. An
        // empty list therefore leaves no colours, while a missing "colors" keeps the white.
        preset.colors.clear();
        for (const engine::Json& color : *colors) {
          engine::Color c;
          if (!ReadPresetColor(color, c)) {
            // One bad colour rejects the whole preset, including the colours already read.
            readable = false;
            break;
          }
          preset.colors.push_back(c);
        }
      }
    }
    if (!readable) {
      engine::Log::Error("[RandomColorPreset] Preset " + std::to_string(presets.size()) +
                         " is not readable and is left out.");
      continue;
    }
    presets.push_back(std::make_shared<const RandomColorPreset>(std::move(preset)));
  }
  return presets;
}

std::vector<std::shared_ptr<const RandomColorPreset>> RandomColorPreset::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Parse(engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}));
  } catch (const std::exception& error) {
    engine::Log::Error("[RandomColorPreset] Can't read " + path + ": " + error.what());
    return {};
  }
}
