/*
 * Answers questions about one room's furniture and reacts when an item is bought or upgraded. Init
 * must run first: it fills furnitureObjects, and the look-ups, the counts and the completion rule
 * all read that list. Until then the room counts as empty and has no manager, so Index gives -1
 * and the sounds stay silent.
 */
#include "features/homeinterior/InteriorRoom.h"

#include <algorithm>

#include "features/homeinterior/Furniture.h"
#include "features/homeinterior/IHomeInteriorDataProvider.h"
#include "features/homeinterior/InteriorManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The manager's data provider has to be in place by now. Without a manager or provider each item
// still gets its Init, but with a null record.
void InteriorRoom::Init(InteriorManager* manager) {
  interiorManager = manager;
  furnitureObjects = gameObject().GetComponentsInChildren<Furniture>(true);
  const auto provider = manager ? manager->dataProvider() : nullptr;
  for (Furniture* item : furnitureObjects) item->Init(provider ? provider->GetFurnitureInfo(item->furnitureID) : nullptr, this);
}

std::int32_t InteriorRoom::Index() const { return interiorManager ? interiorManager->IndexOf(this) : -1; }

std::int32_t InteriorRoom::GetIndex(const Furniture* item) const {
  const auto at = std::find(furnitureObjects.begin(), furnitureObjects.end(), item);
  return at == furnitureObjects.end() ? -1 : static_cast<std::int32_t>(at - furnitureObjects.begin());
}

Furniture* InteriorRoom::GetFurniture(std::int32_t furnitureID) const {
  for (Furniture* item : furnitureObjects)
    if (item->furnitureID == furnitureID) return item;
  return nullptr;
}

Furniture* InteriorRoom::GetFurnitureByIndex(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(furnitureObjects.size())) return nullptr;
  return furnitureObjects[static_cast<std::size_t>(index)];
}

Furniture* InteriorRoom::GetHighestLevelFurniture() const {
  Furniture* best = nullptr;
  for (Furniture* item : furnitureObjects)
    if (!best || item->Level() > best->Level()) best = item;
  return best;
}

std::int32_t InteriorRoom::nonMaxedCount() const {
  return static_cast<std::int32_t>(
      std::count_if(furnitureObjects.begin(), furnitureObjects.end(), [](const Furniture* f) { return !f->IsMaxLevel(); }));
}

std::int32_t InteriorRoom::boughtFurniture() const {
  return static_cast<std::int32_t>(
      std::count_if(furnitureObjects.begin(), furnitureObjects.end(), [](const Furniture* f) { return f->Level() > 0; }));
}

std::int32_t InteriorRoom::upgradeableCount() const {
  return static_cast<std::int32_t>(std::count_if(furnitureObjects.begin(), furnitureObjects.end(),
                                                 [](const Furniture* f) { return f->CanBeUpgraded(); }));
}

void InteriorRoom::OnBuyFurniture() {
  // Level 0 means not bought. In a room of four items the third purchase gives 3 < 4 and the plain
  // buy sound; the fourth gives 4 < 4, which is false, so the room completes.
  if (boughtFurniture() < static_cast<std::int32_t>(furnitureObjects.size())) {
    if (interiorManager) interiorManager->PlaySound(interiorManager->buyFurnitureSoundRef);
    return;
  }
  if (!interiorManager) return;
  interiorManager->PlaySound(interiorManager->completeRoomSoundRef);
  interiorManager->UnlockNextRoom();
}

void InteriorRoom::OnUpgradeFurniture() {
  if (interiorManager) interiorManager->PlaySound(interiorManager->upgradeFurnitureSoundRef);
}

// The shorter screen side keeps the room's half extent and the longer one follows from the aspect,
// which must be above zero. For size (5, 8), aspect 0.5 gives {-5, -10, 5, 10} and aspect 2 gives
// {-16, -8, 16, 8}.
std::array<float, 4> InteriorRoom::GetBounds(float aspect) const {
  float w = 0;
  float h = 0;
  if (aspect < 1) {
    w = size.x;
    h = size.x / aspect;
  } else {
    w = size.y * aspect;
    h = size.y;
  }
  return {-w, -h, w, h};
}
