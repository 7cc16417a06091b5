/*
 * Builds the gang that guards a kiosk. Generate scales the player's maximum power by the kiosk's
 * factor, caps the total for the current district, resolves the presets and has the facade share
 * the power equally among the cards.
 */
#include "fight/ClaimMobStrategy.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

ClaimMobStrategy::ClaimMobStrategy(std::shared_ptr<IBuildingsDataProvider> buildings,
                                   std::shared_ptr<IMapGangPowerDataProvider> mapGangPower,
                                   std::shared_ptr<IDistrictsStorage> districts,
                                   std::shared_ptr<IMobGenerationFacade> facade,
                                   std::shared_ptr<IMiscInfoDataProvider> misc)
    : _buildings(std::move(buildings)),
      _mapGangPower(std::move(mapGangPower)),
      _districts(std::move(districts)),
      _facade(std::move(facade)),
      _misc(std::move(misc)) {}

MobData ClaimMobStrategy::Generate(const std::vector<std::string>& presetIds, std::string_view kioskId) {
  const auto kiosk = _buildings->GetKioskInfo(kioskId);
  if (!kiosk) engine::Log::Error("[ClaimMobStrategy] No kiosk info for " + std::string(kioskId));
  // An unknown kiosk gives factor 0, so the power going into the cap is 0.
  const float factor = kiosk ? kiosk->mobPowerFactor : 0.0f;
  // Truncated before the cap: factor 0.5 and player power 1001 give 500, and a cap of 450 would
  // lower it to 450.
  const std::int32_t power = LimitTotalPower(static_cast<std::int32_t>(factor * static_cast<float>(MaxPlayerPower())));
  const GangEntries entries = _facade->GetDromaksFromPresets(presetIds);
  return gang_strategy::BotGang(*_facade, _facade->BuildCardsWithEqualPower(entries, power), EFightType::Claim,
                                "ClaimMobStrategy");
}

std::int32_t ClaimMobStrategy::LimitTotalPower(std::int32_t power) {
  // Without the misc provider a threshold of 0 is passed on; the cap still applies.
  const float threshold = _misc ? _misc->GetValue<float>(EMiscType::TypeClaimThreshold) : 0.0f;
  return std::min(power, _mapGangPower->GetMaxPower(_districts->DistrictIndex(), threshold));
}
