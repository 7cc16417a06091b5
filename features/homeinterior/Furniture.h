#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "economy/currency/ModifierStackInfoData.h"
#include "features/homeinterior/FurnitureInfo.h"

// One piece of the home's furniture at its level (0 while not bought).
// Least form until InteriorManager exists. The piece carries its modifier and its stat text as given.
struct Furniture {
  std::int32_t Level = 0;
  FurnitureInfo info;
  std::int32_t modifierValue = 0;
  EModifierStackType modifierType = EModifierStackType::None;
  std::string statText;

  // The modifier in percent.
  std::int32_t GetModifierValue() const { return modifierValue; }
  EModifierStackType GetModifierType() const { return modifierType; }
  const std::string& GetStatText() const { return statText; }
};

// What the furniture window opens with.
struct FurnitureWindowData {
  std::shared_ptr<const Furniture> furniture;
};
