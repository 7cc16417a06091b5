#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/scene/Template.h"

struct AmbientSet;
struct BoardTraffic;

// One district's board world as the build ships it: the catalogue key the world manager loads, the template
// that key resolves to and the ground picture drawn under the ring, at its scale.
struct BoardWorldEntry {
  std::string key;
  std::string templateName;
  std::string ground;
  float groundScale = 1;
};

// The shipped board worlds, "content/board_worlds.json", in district order.
namespace BoardWorlds {

inline constexpr const char* FileName = "board_worlds.json";
// The order in which the ground is drawn: under the tiles and the hero.
inline constexpr int GroundSortingOrder = -10;

// Entries without a key or template are logged and left out.
std::vector<BoardWorldEntry> Parse(const engine::Json& content);
// None, with the error logged, when the file cannot be read.
std::vector<BoardWorldEntry> LoadShipped();
// A `World` on the root, over its ground picture lying flat on the board plane, centred on the ring, with
// the ambient life of `ambient` and the traffic `traffic` holds for the entry's key, when given.
engine::Template MakeTemplate(const BoardWorldEntry& entry, std::shared_ptr<const AmbientSet> ambient = nullptr,
                              std::shared_ptr<const BoardTraffic> traffic = nullptr);
// Registers every entry's template under its name, each with the shipped ambient set and its shipped traffic,
// and the templates of the shipped vehicles.
void Register(const std::vector<BoardWorldEntry>& entries);

}  // namespace BoardWorlds
