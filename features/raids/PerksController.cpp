/*
 * Reads and changes the active perks held in the raid storage and works out their bonus. Offers
 * are delegated to the perks data provider, which receives the active list to filter by. Power is
 * computed on demand from the stored count and the buff row, so nothing here needs refreshing
 * after a change.
 */
#include "features/raids/PerksController.h"

#include <algorithm>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"

PerksController::PerksController(std::shared_ptr<IPerksDataProvider> perksData, std::shared_ptr<IRaidStorage> storage,
                                 std::shared_ptr<IRaidBuffsDataProvider> buffs)
    : _perksData(std::move(perksData)), _storage(std::move(storage)), _buffs(std::move(buffs)) {}

const std::vector<PerkStack>& PerksController::GetActivePerks() const { return _storage->GetActivePerks(); }

bool PerksController::HasSelectablePerks() const {
  return !_perksData->GetAvailablePerks(_storage->GetActivePerks()).empty();
}

bool PerksController::TryGetSelectablePerks(std::vector<PerkStack>& perks, std::int32_t count) {
  return _perksData->TryGetSelectablePerks(_storage->GetActivePerks(), perks, count);
}

void PerksController::AddPerk(const std::string& perkId, std::int32_t count) {
  RaidPerkData perk;
  if (!_buffs->TryGetPerkData(perkId, perk)) {
    engine::Log::Error("[PerksController] Perk with Id '" + perkId + "' not found!");
    return;
  }
  AddPerk(perk.Type, perk.Rarity, count);
}

// Adds to the stored count and never stores less than 0: 2 held with a count of -5 is saved as 0.
// The event is raised after the write, so listeners read the new count.
void PerksController::AddPerk(EPerkType type, EPerkRarity rarity, std::int32_t count) {
  PerkStack stack;
  const std::int32_t stored = _storage->TryGetPerk(type, rarity, stack) ? stack.StackCount : 0;
  _storage->SetPerk(PerkStack(type, rarity, std::max(0, stored + count)));
  _onPerksChanged.Raise();
}

bool PerksController::TryGetPerkPower(EPerkType type, EPerkRarity rarity, float& power) const {
  power = 0;
  PerkStack stack;
  // A stack saved with count 0 is treated as not held.
  if (!_storage->TryGetPerk(type, rarity, stack) || stack.StackCount <= 0) return false;
  RaidPerkData perk;
  if (!_buffs->TryGetPerkData(type, rarity, perk)) {
    engine::Log::Error("[PerksController] Power for perk " + engine::Enum::ToString(type) + " " +
                       engine::Enum::ToString(rarity) + " not found");
    return false;
  }
  power = perk.BonusAmount * static_cast<float>(stack.StackCount);
  return true;
}

bool PerksController::TryGetPerkPower(EPerkType type, float& power) const {
  power = 0;
  bool found = false;
  // Rarities of one type add up: two Common at 0.05 and one Rare at 0.1 give 0.2. Rarities not
  // held, or without a buff row, are skipped.
  for (EPerkRarity rarity : {EPerkRarity::Common, EPerkRarity::Rare, EPerkRarity::Epic, EPerkRarity::Legendary}) {
    float one = 0;
    if (!TryGetPerkPower(type, rarity, one)) continue;
    power += one;
    found = true;
  }
  return found;
}
