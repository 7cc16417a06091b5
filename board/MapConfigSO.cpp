/*
 * Turns the board geometry's JSON text into a MapConfigSO. Load reads the file and hands its text
 * to Parse, which walks the maps and their transforms in file order. A failure in either ends as
 * an error line and an empty result, so callers test the result instead of catching.
 */
#include "board/MapConfigSO.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"

namespace {

// Keeps the list's length whatever it holds: [1, "x", 2] gives {1, 0, 2}, so the caller's size
// check still sees three values. A missing key or a non-list gives an empty vector.
std::vector<float> Floats(const engine::Json& entry, const char* key) {
  std::vector<float> values;
  if (const auto* found = engine::json::Find(entry, key); found && found->is_array()) {
    for (const auto& v : *found) values.push_back(v.is_number() ? v.get<float>() : 0.0f);
  }
  return values;
}

}  // namespace

std::optional<MapConfigSO> MapConfigSO::Load() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    if (!engine::fs::FileExists(path)) throw engine::FileNotFound("no such file");
    return Parse(engine::fs::ReadAllText(path), path);
  } catch (const std::exception& e) {
    engine::Log::Error("[MapConfigSO] " + path + " is unreadable (" + e.what() + ")");
    return std::nullopt;
  }
}

std::optional<MapConfigSO> MapConfigSO::Parse(std::string_view text, std::string_view source) {
  try {
    const engine::Json root = engine::json::Parse(text, {.allowComments = true});
    MapConfigSO config;
    const auto* maps = engine::json::Find(root, "mapViewData");
    // Without this list the whole text is refused; gaps further down only leave defaults.
    if (!maps || !maps->is_array()) throw engine::Exception("no mapViewData list");
    for (const auto& map : *maps) {
      MapViewData view;
      if (const auto* id = engine::json::Find(map, "mapID"); id && id->is_string()) view.mapID = id->get<std::string>();
      if (const auto* list = engine::json::Find(map, "transforms"); list && list->is_array()) {
        for (const auto& entry : *list) {
          TileTransform t;
          if (const auto size = Floats(entry, "Size"); size.size() == 3) t.Size = {size[0], size[1], size[2]};
          if (const auto at = Floats(entry, "Position"); at.size() == 2) t.Position = {at[0], at[1]};
          // Added even when neither field was usable, because dropping an entry would shift every
          // later transform onto the wrong tile.
          view.transforms.push_back(t);
        }
      }
      config.mapViewData.push_back(std::move(view));
    }
    return config;
  } catch (const std::exception& e) {
    engine::Log::Error("[MapConfigSO] " + std::string(source) + " is unreadable (" + e.what() + ")");
    return std::nullopt;
  }
}
