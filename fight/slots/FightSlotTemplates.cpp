#include "fight/slots/FightSlotTemplates.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "fight/slots/AllySlotsController.h"
#include "fight/slots/SlotSwapButton.h"

namespace FightSlotTemplates {

namespace {

// Over the location picture, under the fighters.
constexpr int kMarkerSortingOrder = -900;
constexpr int kIconSortingOrder = -899;

// A picture lying flat on the fight ground, its top away from the camera.
engine::SpriteRenderer& Flat(engine::GameObject& parent, const std::string& name, const char* sprite,
                             engine::Vector3 position, int order) {
  auto& object = engine::GameObject::Create(name, &parent.transform());
  object.transform().SetLocalPosition(position);
  object.transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Sprites::Get(sprite));
  renderer.sortingOrder = order;
  return renderer;
}

// A marker plate with its class icon in the middle; the icon shows once a class is set on it.
void Marker(engine::GameObject& root, const char* plate, bool iconShown) {
  Flat(root, "Plate", plate, {0, 0, 0}, kMarkerSortingOrder);
  auto& icon = Flat(root, AllySlotsController::ClassSpriteObjectName, "class_rat", {0, 0.01f, 0}, kIconSortingOrder);
  icon.SetEnabled(iconShown);
}

}  // namespace

engine::Template MakeOccupied() {
  return engine::Template(OccupiedTemplate, [](engine::GameObject& root) {
    Marker(root, "fight_slot_occupied", false);
    // The swap button stands at the slot's front edge.
    auto& swap = Flat(root, "SwapButton", "fight_slot_swap", {0.55f, 0.02f, -0.45f}, kIconSortingOrder);
    auto& collider = swap.gameObject().AddComponent<engine::BoxCollider>();
    collider.size = {0.4f, 0.4f, 0.1f};
    swap.gameObject().AddComponent<SlotSwapButton>();
  });
}

engine::Template MakeSelectable() {
  return engine::Template(SelectableTemplate, [](engine::GameObject& root) {
    Flat(root, "Plate", "fight_slot_selectable", {0, 0, 0}, kMarkerSortingOrder);
  });
}

engine::Template MakeEmpty() {
  return engine::Template(EmptyTemplate,
                          [](engine::GameObject& root) { Marker(root, "fight_slot_empty", false); });
}

engine::Template MakeEnemy() {
  return engine::Template("FightSlotEnemy", [](engine::GameObject& root) { Marker(root, "fight_slot_enemy", true); });
}

void Register() {
  engine::Templates::Register(OccupiedTemplate, MakeOccupied());
  engine::Templates::Register(SelectableTemplate, MakeSelectable());
  engine::Templates::Register(EmptyTemplate, MakeEmpty());
}

}  // namespace FightSlotTemplates
