#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class Furniture;
class InteriorManager;

// One room of the home: its furniture objects in scene order, its counts and its completion rule.
class InteriorRoom : public engine::Component {
 public:
  // Half extent of the room in world units.
  engine::Vector2 size{5, 5};
  InteriorManager* interiorManager = nullptr;
  std::vector<Furniture*> furnitureObjects;

  // Collects the furniture under the room and gives each its record.
  void Init(InteriorManager* manager);
  // The room's position in the manager's list.
  std::int32_t Index() const;
  // The item's position in the room; -1 for an item of another room.
  std::int32_t GetIndex(const Furniture* item) const;
  Furniture* GetFurniture(std::int32_t furnitureID) const;
  Furniture* GetFurnitureByIndex(std::int32_t index) const;
  // The item of the highest level, the first among equals; null for an empty room.
  Furniture* GetHighestLevelFurniture() const;
  std::int32_t nonMaxedCount() const;
  std::int32_t boughtFurniture() const;
  std::int32_t upgradeableCount() const;
  // An item reached level 1: the buy sound, or, with every item bought, the room-complete sound and the
  // next room's unlock.
  void OnBuyFurniture();
  void OnUpgradeFurniture();
  // (min x, min y, max x, max y) of the room for a camera of that aspect (width over height).
  std::array<float, 4> GetBounds(float aspect) const;
};
