/*
 * Turns the layout JSON into a tree of scene objects: a root with the manager, the glare under it,
 * then one object per room with its furniture below. The Layout helpers read single members and
 * share one rule: a missing member takes its fallback, while a number or vector of the wrong kind
 * throws with its path in the message. Build passes such errors on to its caller; BuildShipped
 * logs them and returns null. Services and furniture records are not touched here, as they come
 * with the manager's and rooms' Init.
 */
#include "features/homeinterior/InteriorScene.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/InteriorManager.h"
#include "features/homeinterior/InteriorRoom.h"

namespace {

// The path is put together on the way down, so a bad member reads as
// "rooms[0].furniture[2].minLevel does not read."
[[noreturn]] void FailInteriorLayout(const std::string& what) {
  throw engine::InvalidData("[InteriorScene] " + what + " does not read.");
}

float LayoutNumber(const engine::Json& object, const char* key, float fallback, const std::string& where) {
  const engine::Json* value = object.is_object() ? engine::json::Find(object, key) : nullptr;
  if (!value) return fallback;
  if (!value->is_number()) FailInteriorLayout(where + "." + key);
  return value->get<float>();
}

// Two numbers are enough, and the missing z is then 0 rather than the fallback's z: [5, 8] gives
// (5, 8, 0). Elements after the third are ignored but must still be numbers.
engine::Vector3 LayoutVector(const engine::Json& object, const char* key, engine::Vector3 fallback,
                             const std::string& where) {
  const engine::Json* value = object.is_object() ? engine::json::Find(object, key) : nullptr;
  if (!value) return fallback;
  if (!value->is_array() || value->size() < 2) FailInteriorLayout(where + "." + key);
  for (const engine::Json& part : *value)
    if (!part.is_number()) FailInteriorLayout(where + "." + key);
  return {(*value)[0].get<float>(), (*value)[1].get<float>(), value->size() > 2 ? (*value)[2].get<float>() : 0.0f};
}

// Sounds are optional, so unlike the numbers a value of the wrong kind gives an empty name instead
// of an error.
std::string LayoutSound(const engine::Json& sounds, const char* key) {
  const engine::Json* value = sounds.is_object() ? engine::json::Find(sounds, key) : nullptr;
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

void BuildFurniture(engine::Transform& roomT, const engine::Json& entry, const std::string& where) {
  // The id has no usable fallback: items without one would all become furniture 0 and look-ups by
  // id would mix them up.
  if (!entry.is_object() || !engine::json::Find(entry, "furnitureID")) FailInteriorLayout(where);
  const auto id = static_cast<std::int32_t>(LayoutNumber(entry, "furnitureID", 0, where));
  auto& object = engine::GameObject::Create("Furniture_" + std::to_string(id), &roomT);
  object.transform().SetLocalPosition(LayoutVector(entry, "position", {}, where));
  auto& item = object.AddComponent<Furniture>();
  item.furnitureID = id;
  item.minLevel = static_cast<std::int32_t>(LayoutNumber(entry, "minLevel", 0, where));
  item.drawerOffset = LayoutVector(entry, "drawerOffset", {}, where);
  auto placement = std::make_shared<FurnitureSO>();
  if (const engine::Json* levels = engine::json::Find(entry, "levels"); levels && levels->is_array())
    for (const engine::Json& level : *levels)
      placement->spriteDataList.push_back(
          {LayoutVector(level, "offset", {}, where + ".levels"), LayoutVector(level, "scale", {1, 1, 1}, where + ".levels")});
  // Keeps at least one placement in the list, so an item without levels in the layout still has a
  // first entry to read.
  if (placement->spriteDataList.empty()) placement->spriteDataList.push_back({});
  item.furnitureSO = std::move(placement);
  auto& picture = engine::GameObject::Create("Sprite", &object.transform());
  picture.AddComponent<engine::SpriteRenderer>();
  picture.AddComponent<engine::SpriteMask>();
  item.rend = &picture;
  // The tap target of the item.
  object.AddComponent<engine::BoxCollider>();
}

}  // namespace

InteriorManager& InteriorScene::Build(engine::Transform& parent, const engine::Json& layout) {
  if (!layout.is_object()) FailInteriorLayout("The layout");
  auto& root = engine::GameObject::Create("HomeInterior", &parent);
  auto& manager = root.AddComponent<InteriorManager>();
  manager.glareStartY = LayoutNumber(layout, "glareStartY", manager.glareStartY, "glareStartY");
  manager.glareDuration = LayoutNumber(layout, "glareDuration", manager.glareDuration, "glareDuration");
  if (const engine::Json* sounds = engine::json::Find(layout, "sounds")) {
    manager.enterRoomSound = LayoutSound(*sounds, "enterRoom");
    manager.buyFurnitureSound = LayoutSound(*sounds, "buyFurniture");
    manager.upgradeFurnitureSound = LayoutSound(*sounds, "upgradeFurniture");
    manager.completeRoomSound = LayoutSound(*sounds, "completeRoom");
  }
  auto& glare = engine::GameObject::Create("Glare", &root.transform());
  glare.AddComponent<engine::SpriteRenderer>();
  glare.SetActive(false);
  manager.glare = &glare;
  const engine::Json* rooms = engine::json::Find(layout, "rooms");
  // An absent list is an error, but an empty array passes and gives a home without rooms.
  if (!rooms || !rooms->is_array()) FailInteriorLayout("rooms");
  for (std::size_t r = 0; r < rooms->size(); ++r) {
    const std::string where = "rooms[" + std::to_string(r) + "]";
    const engine::Json& entry = (*rooms)[r];
    auto& object = engine::GameObject::Create("Room_" + std::to_string(r), &root.transform());
    auto& room = object.AddComponent<InteriorRoom>();
    // The room's own default size serves as the fallback, so a layout may leave the size out.
    const engine::Vector3 size = LayoutVector(entry, "size", {room.size.x, room.size.y, 0}, where);
    room.size = {size.x, size.y};
    if (const engine::Json* furniture = engine::json::Find(entry, "furniture"); furniture && furniture->is_array())
      for (std::size_t f = 0; f < furniture->size(); ++f)
        BuildFurniture(object.transform(), (*furniture)[f], where + ".furniture[" + std::to_string(f) + "]");
    // The order of the layout becomes the order of the home: a room's position in this list is the
    // index that InteriorRoom::Index reports.
    manager.rooms.push_back(&room);
  }
  // The home starts hidden, and is switched off here once the whole tree is in place.
  root.SetActive(false);
  return manager;
}

InteriorManager* InteriorScene::BuildShipped(engine::Transform& parent) {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return &Build(parent, engine::json::Parse(engine::fs::ReadAllText(path)));
  } catch (const std::exception& e) {
    engine::Log::Error("[InteriorScene] " + path + ": " + e.what());
    return nullptr;
  }
}
