#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/EDromakAbilityType.h"

class DromakAbilitySO;
class Fighter;

// What the four ability kinds share: their owner as a fighter, the numbers of their type, and the asset
// list the character manager is given.
class FighterAbilities {
 public:
  // The fighter the ability was bound to; null before Init or for another owner.
  static Fighter* Owner(const DromakAbilitySO& ability);
  // Value1 to Value3 of the type's row; none without a provider or a row.
  static std::optional<std::array<float, 3>> Values(EDromakAbilityType type);
  // One asset of each kind, in type order.
  static std::vector<std::shared_ptr<DromakAbilitySO>> MakeAssets();
};
