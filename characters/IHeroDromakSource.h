#pragma once

#include <cstdint>

#include "characters/DromakSO.h"
#include "engine/Event.h"
#include "engine/task/Task.h"

// What the character manager reads of the hero, whose storage, token and skin assets stand above the
// characters; the board binds it over them.
class IHeroDromakSource {
 public:
  virtual ~IHeroDromakSource() = default;
  // The hero's chosen character (skin) number; -1 before one is chosen.
  virtual std::int32_t HeroCharacter() const = 0;
  // Raised with the hero's new character (skin) number.
  virtual engine::Event<std::int32_t>& OnHeroCharacterChanged() = 0;
  // The hero's character asset of a skin number; null when there is none.
  virtual engine::Task<DromakSORef> GetHeroSO(std::int32_t skinNumber) = 0;
  // Sets the game's hero token up again with the current character asset.
  virtual void ReinitHeroToken() = 0;
};
