#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "characters/DromakCard.h"
#include "config/IMiscInfoDataProvider.h"
#include "fight/IMobGenerationFacade.h"

// What the gang strategies share: the player's maximum power they scale from, the Misc factors they read
// and the bot naming of a gang.
namespace gang_strategy {

// The player's maximum power (the five strongest cards); the strategies read it through this so a test
// can give its own.
using MaxPowerSource = std::function<std::int32_t()>;
MaxPowerSource DefaultMaxPowerSource();

// A power factor of the Misc table that must be above 0: a missing or non-positive value is a configuration
// error, logged once per key, and reads as 1 (a gang of power 0 would be built otherwise).
class PositiveFactors {
 public:
  PositiveFactors(std::shared_ptr<IMiscInfoDataProvider> misc, std::string owner)
      : _misc(std::move(misc)), _owner(std::move(owner)) {}
  float Get(EMiscType key);

 private:
  std::shared_ptr<IMiscInfoDataProvider> _misc;
  std::string _owner;
  std::set<EMiscType> _reported;
};

// The bot name key of the first card above 999, else of the first card; an empty gang is logged as an
// error and gets the empty key.
std::string BotNameKey(IMobGenerationFacade& facade, const std::vector<DromakCard>& cards, std::string_view owner);

// The cards into a gang of the type, named by the bot rule.
MobData BotGang(IMobGenerationFacade& facade, std::vector<DromakCard> cards, EFightType type, std::string_view owner);

}  // namespace gang_strategy
