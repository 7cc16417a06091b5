/*
 * Builds a defence gang by scaling the player's maximum power, drawing random available characters
 * and sharing the power equally among their cards.
 */
#include "fight/DefenceMobStrategy.h"

#include <utility>

DefenceMobStrategy::DefenceMobStrategy(std::shared_ptr<IMiscInfoDataProvider> misc,
                                       std::shared_ptr<IMobGenerationFacade> facade)
    : _factors(std::move(misc), "DefenceMobStrategy"), _facade(std::move(facade)) {}

MobData DefenceMobStrategy::Generate() {
  const auto power = static_cast<std::int32_t>(_factors.Get(EMiscType::DefencePowerFactor) *
                                               static_cast<float>(MaxPlayerPower()));
  // The gang's size is drawn first and then the members; the total power doesn't depend on how
  // many there are.
  const GangEntries entries = _facade->SelectRandomAvailableDromaks(_facade->GetRandomMobCount());
  return gang_strategy::BotGang(*_facade, _facade->BuildCardsWithEqualPower(entries, power), EFightType::Defence,
                                "DefenceMobStrategy");
}
