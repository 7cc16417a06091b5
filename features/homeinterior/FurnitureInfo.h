#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/ModifierStackInfoData.h"
#include "engine/Enum.h"

DROMAK_ENUM(EHomeInteriorType, int, Room = 0, Bed = 1, TV = 2, Closet = 3, Table = 4, Fridge = 5)

// One furniture item as the HomeInterior table describes it, built once by the data provider and shared
// read-only. Every list holds one entry per step, so its length is the item's maximum level.
struct FurnitureInfo {
  using ModifierValues = std::pair<std::shared_ptr<const ModifierStackInfoData>, std::vector<std::int32_t>>;

  std::int32_t furnitureID = 0;
  // The roubles of each step.
  std::vector<CurrencyContainer> prices;
  std::vector<std::string> ConditionIds;
  // Exactly one entry: the bonus key and the percent of each level.
  std::vector<ModifierValues> modifiers;
  EHomeInteriorType FurnitureType = EHomeInteriorType::Room;

  // The shown name, through the home's texts reached by the service locator; the key without them.
  std::string localizedName() const;
};
