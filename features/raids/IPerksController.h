#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "features/raids/PerkStack.h"

// The perks of the current raid, kept in the raid save, and their strength.
class IPerksController {
 public:
  virtual ~IPerksController() = default;
  // Raised after every AddPerk of a known perk.
  virtual engine::Event<>& OnPerksChanged() = 0;
  virtual const std::vector<PerkStack>& GetActivePerks() const = 0;
  // Whether any perk can still be offered.
  virtual bool HasSelectablePerks() const = 0;
  // Up to `count` perks to offer for the held ones; false when none can be drawn.
  virtual bool TryGetSelectablePerks(std::vector<PerkStack>& perks, std::int32_t count) = 0;
  // Adds stacks of the perk of that id; an unknown id is logged and adds nothing.
  virtual void AddPerk(const std::string& perkId, std::int32_t count) = 0;
  // Adds `count` stacks to the pair; a stack never goes below 0.
  virtual void AddPerk(EPerkType type, EPerkRarity rarity, std::int32_t count) = 0;
  // The bonus of the held stack of one pair: its BonusAmount times its count.
  virtual bool TryGetPerkPower(EPerkType type, EPerkRarity rarity, float& power) const = 0;
  // The bonus of a type summed over its rarities.
  virtual bool TryGetPerkPower(EPerkType type, float& power) const = 0;
};
