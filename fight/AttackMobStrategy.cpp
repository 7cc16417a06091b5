/*
 * Works out how strong the next attack gang is and has the facade build it. Generate settles the
 * power first, then draws the enemies and passes both on. CalculatePower starts from the stored
 * power, shifts it by the last result using the district's balance row, and limits it by shares of
 * the player's maximum. It also writes the losing streak, so calling it twice after one defeat
 * adds two.
 */
#include "fight/AttackMobStrategy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "fight/BattleInfoData.h"
#include "fight/IFightBoard.h"

namespace {

// Lower bound first, so a range whose ends cross gives its lower end.
float ClampLowerFirst(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

AttackMobStrategy::AttackMobStrategy(std::shared_ptr<IFightStorage> fightStorage,
                                     std::shared_ptr<IFightDataProvider> fightData,
                                     std::shared_ptr<IDistrictsStorage> districts,
                                     std::shared_ptr<IMiscInfoDataProvider> misc,
                                     std::shared_ptr<IMobGenerationFacade> facade)
    : _fightStorage(std::move(fightStorage)),
      _fightData(std::move(fightData)),
      _districts(std::move(districts)),
      _factors(std::move(misc), "AttackMobStrategy"),
      _facade(std::move(facade)) {}

// Looks the board up at each call; without one there is no last fight, which CalculatePower treats
// as result None.
const FightData* AttackMobStrategy::BoardFightRecord() {
  const auto board = LocatedService<IFightBoard>();
  return board ? board->CurrentFight() : nullptr;
}

MobData AttackMobStrategy::Generate() {
  const std::int32_t power = CalculatePower();
  const GangEntries entries = _facade->SelectRandomAvailableDromaks(_facade->GetRandomMobCount());
  return gang_strategy::BotGang(*_facade, _facade->BuildCardsWithEqualPower(entries, power), EFightType::Attack,
                                "AttackMobStrategy");
}

std::int32_t AttackMobStrategy::CalculatePower() {
  const auto prev = static_cast<float>(_fightStorage->NextMobPower());
  const std::int32_t district = _districts ? _districts->DistrictIndex() : 0;
  const auto row = _fightData->GetBattleInfo(district, EFightType::Attack);
  const FightData* last = LastFight ? LastFight() : nullptr;
  const auto maxPower = static_cast<float>(MaxPlayerPower());
  const float minFactor = _factors.Get(EMiscType::FistPowerFactorMin);

  // With no stored power the gang gets the minimum share, rounded down: 0.5 of 301 gives 150. The
  // streak is not touched.
  if (prev <= 0) return static_cast<std::int32_t>(minFactor * maxPower);
  // After a flight the same power comes back unclamped, and the streak stays as it was whatever
  // the recorded result.
  if (last && last->didFlee) return static_cast<std::int32_t>(prev);
  // The streak is still updated without a row, but delta stays 0 and the clamp alone can move the
  // power.
  if (!row) engine::Log::Error("[AttackMobStrategy] No Attack battle balance for district " + std::to_string(district));

  float delta = 0;
  const EFightResult result = last ? last->result : EFightResult::None;
  if (result == EFightResult::Defeat) _fightStorage->SetLostFightsStreak(_fightStorage->LostFightsStreak() + 1);
  if (result == EFightResult::Victory) {
    _fightStorage->SetLostFightsStreak(0);
    if (row) {
      // With prev 100, a maximum of 200, DeltaPowerUp 0.3 and PowerUpRange (0.05, 0.2), the growth
      // of 30 is cut to 20.
      const float growth = (maxPower - prev) * row->DeltaPowerUp();
      delta = ClampLowerFirst(growth, row->PowerUpRange().x * prev, row->PowerUpRange().y * prev);
    }
  }
  // Read back after the writes above, so a fresh defeat is included, and a win gives 0, which
  // keeps its delta from being overwritten.
  const auto streak = static_cast<float>(_fightStorage->LostFightsStreak());
  // With prev 100 and PowerDownRange (0.1, 0.25), one loss takes 10, two take 20 and three stop at
  // the cap of 25.
  if (streak >= 1 && row) delta = -prev * std::min(row->PowerDownRange().x * streak, row->PowerDownRange().y);

  const float value =
      ClampLowerFirst(prev + delta, minFactor * maxPower, _factors.Get(EMiscType::FistPowerFactorMax) * maxPower);
  // nearbyint under the default rounding mode sends halves to the even neighbour.
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(value)));
}
