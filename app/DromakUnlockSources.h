#pragma once

#include "characters/IDromakUnlockSources.h"

// What the character unlocks read of the board's kiosk gangs and the fights, looked up at each call
// through the service locator (the board's tile records belong to the game scene).
class DromakUnlockSources final : public IDromakUnlockSources {
 public:
  std::vector<std::int32_t> BoardGangDromakIds() const override;
  std::vector<std::int32_t> BossFightDromakIds() const override;
  std::optional<std::vector<std::string>> BossMobPresetIds(std::int32_t districtIndex) const override;
};
