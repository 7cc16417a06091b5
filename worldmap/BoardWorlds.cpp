/*
 * Turns the shipped JSON list into entries and each entry into a template that assembles a board
 * world. `LoadShipped` reads the file and leaves the checking to `Parse`; `Register` then takes
 * the entries and makes their templates known by name. The link to the rest of the world map is
 * `World::map`, set while a world is built, from which the camera bounds are later computed.
 */
#include "worldmap/BoardWorlds.h"

#include <exception>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/World.h"
#include "worldmap/scene/AmbientSet.h"
#include "worldmap/scene/BoardTraffic.h"

namespace BoardWorlds {

// Optional fields keep the defaults of `BoardWorldEntry` when absent: no ground picture and a
// scale of 1. A `groundScale` that is not a number is ignored in the same way.
std::vector<BoardWorldEntry> Parse(const engine::Json& content) {
  std::vector<BoardWorldEntry> entries;
  const engine::Json* worlds = content.is_object() ? engine::json::Find(content, "worlds") : nullptr;
  if (!worlds || !worlds->is_array()) {
    engine::Log::Error("[BoardWorlds] No \"worlds\" list: no district has a board world.");
    return entries;
  }
  for (const engine::Json& item : *worlds) {
    // Items that are not objects are dropped without a log line.
    if (!item.is_object()) continue;
    BoardWorldEntry entry;
    engine::json::ReadText(item, "key", entry.key);
    engine::json::ReadText(item, "template", entry.templateName);
    engine::json::ReadText(item, "ground", entry.ground);
    if (const engine::Json* scale = engine::json::Find(item, "groundScale"); scale && scale->is_number())
      entry.groundScale = scale->get<float>();
    if (entry.key.empty() || entry.templateName.empty()) {
      engine::Log::Error("[BoardWorlds] Board world " + std::to_string(entries.size()) +
                         " has no key or template and is left out.");
      continue;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<BoardWorldEntry> LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  // Covers both reading and parsing, so a malformed file also ends as an empty list instead of an
  // exception at the caller.
  try {
    return Parse(engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true}));
  } catch (const std::exception& error) {
    engine::Log::Error("[BoardWorlds] Can't read " + path + ": " + error.what());
    return {};
  }
}

engine::Template MakeTemplate(const BoardWorldEntry& entry, std::shared_ptr<const AmbientSet> ambient,
                              std::shared_ptr<const BoardTraffic> traffic) {
  // Entry, ambient set and traffic are captured by value: the template may outlive the caller's
  // list and the local pointers of `Register`.
  return engine::Template(entry.templateName, [entry, ambient, traffic](engine::GameObject& root) {
    auto& world = root.AddComponent<World>();
    if (ambient) ambient->AddTo(root);
    if (const BoardTraffic::World* own = traffic ? traffic->Find(entry.key) : nullptr) BoardTraffic::AddTo(*own, root);
    // Without a picture `world.map` stays empty, and `World` then leaves the camera bounds as they
    // are.
    if (entry.ground.empty()) return;
    auto& ground = engine::GameObject::Create("Ground", &root.transform());
    // The picture's plane is its object's XY; turned onto the board plane it faces the camera above.
    ground.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
    ground.transform().SetLocalPosition({0, -0.05f, 0});
    // The scale goes on X and Y because the picture lies in its own XY plane; the quarter turn
    // lays Y along the board's depth. A 10 by 8 picture at scale 2 covers 20 by 16.
    ground.transform().SetLocalScale({entry.groundScale, entry.groundScale, 1});
    auto& renderer = ground.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(entry.ground));
    renderer.sortingOrder = GroundSortingOrder;
    world.map = &renderer;
  });
}

void Register(const std::vector<BoardWorldEntry>& entries) {
  // Loaded once here and shared by all templates, rather than read again for each world.
  const auto ambient = std::make_shared<const AmbientSet>(AmbientSet::LoadShipped());
  const auto traffic = std::make_shared<const BoardTraffic>(BoardTraffic::LoadShipped());
  traffic->RegisterVehicles();
  for (const BoardWorldEntry& entry : entries)
    engine::Templates::Register(entry.templateName, MakeTemplate(entry, ambient, traffic));
}

}  // namespace BoardWorlds
