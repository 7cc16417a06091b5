/*
 * Keeps a column of bare transforms that mark where the allies stand, and a map from a dromak's id
 * to its place. Rebuild makes or reuses the places, the getters read them, HideAll only empties
 * the shown range, and Clear destroys them all.
 */
#include "fight/FightLeastForms.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

const std::vector<engine::Transform*>& AllySlotsLeastForm::ActiveSlotTransforms() const {
  _shown.clear();
  // Places beyond the shown count are spares from a larger squad, and a place destroyed with its
  // scene is skipped.
  for (std::size_t i = 0; i < _shownCount && i < _slots.size(); ++i)
    if (_slots[i]) _shown.push_back(_slots[i].get());
  return _shown;
}

engine::Transform* AllySlotsLeastForm::GetSlotTransform(std::int32_t slotIndex) {
  if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _slots.size()) return nullptr;
  return _slots[static_cast<std::size_t>(slotIndex)].get();
}

bool AllySlotsLeastForm::TryGetSlotIndexById(std::int32_t dromakId, std::int32_t& index) const {
  const auto found = _idToSlotIndex.find(dromakId);
  if (found == _idToSlotIndex.end()) return false;
  index = found->second;
  return true;
}

void AllySlotsLeastForm::Rebuild(const std::vector<std::optional<std::int32_t>>& slotAssignment,
                                 const std::vector<DromakCard>&, engine::Transform& parent,
                                 engine::Vector2 localOrigin, float spacing) {
  _idToSlotIndex.clear();
  // The places went with their scene: new ones are made under the new parent.
  if (!_root) {
    _root = engine::Ref<engine::GameObject>(&engine::GameObject::Create("AllySlots", &parent));
    _slots.clear();
  }
  if (_root->transform().parent() != &parent) _root->transform().SetParent(&parent, false);
  // The list grows but never shrinks, so a smaller squad keeps the extra places for later.
  _slots.resize(std::max(_slots.size(), slotAssignment.size()));
  for (std::size_t i = 0; i < slotAssignment.size(); ++i) {
    if (!_slots[i]) _slots[i] = &engine::GameObject::Create("Slot", &_root->transform()).transform();
    // The 2D origin's y becomes z. With origin (-3, 4) and spacing 2, place 0 lies at z 4 and
    // place 1 at z 2.
    _slots[i]->SetLocalPosition({localOrigin.x, 0, localOrigin.y - spacing * static_cast<float>(i)});
    if (slotAssignment[i]) _idToSlotIndex[*slotAssignment[i]] = static_cast<std::int32_t>(i);
  }
  _shownCount = slotAssignment.size();
}

void AllySlotsLeastForm::Clear() {
  if (_root) engine::Object::Destroy(*_root);
  _root = engine::Ref<engine::GameObject>();
  _slots.clear();
  _idToSlotIndex.clear();
  _shownCount = 0;
}
