/*
 * Derives the hero level from the stored experience on each request instead of keeping it, so no
 * saved level has to be kept in step. What a level gives is then looked up in the hero table by
 * that number, with the premium multiplier applied to the energy alone. Init pays out the first
 * row's energy and seeds with the provider's starting roubles and dollars.
 */
#include "board/HeroController.h"

#include "board/IHeroProvider.h"
#include "core/IPlayerStatsStorage.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Log.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"

HeroController::HeroController(std::shared_ptr<IHeroProvider> heroProvider,
                               std::shared_ptr<IPlayerStatsStorage> playerStats,
                               engine::di::Lazy<IEnergyController> energyController,
                               std::shared_ptr<IPremiumService> premium,
                               std::shared_ptr<IPremiumDataProvider> premiumData)
    : _heroProvider(std::move(heroProvider)),
      _playerStats(std::move(playerStats)),
      _energyController(std::move(energyController)),
      _premium(std::move(premium)),
      _premiumData(std::move(premiumData)) {}

std::int32_t HeroController::GetHeroLevel(const std::vector<HeroData>& rows, std::int32_t experience) {
  std::int32_t level = 0;
  // The scan goes on after a match, so the last one wins: with Exp 0, 100 and 250 and an
  // experience of 120, the first two rows match and the second gives the level.
  for (const HeroData& row : rows)
    if (row.Exp <= experience) level = row.Level;
  return level;
}

std::int32_t HeroController::GetCurrentHeroLevel() const {
  return GetHeroLevel(_heroProvider->GetData(), _playerStats->GetStat(EPlayerStatInt::Experience));
}

HeroLevelInfoData HeroController::GetHeroInfo(std::int32_t level) const {
  // Stays all zeros when no row has the level, so an unknown level yields a zeroed info.
  HeroData row;
  for (const HeroData& candidate : _heroProvider->GetData()) {
    if (candidate.Level == level) {
      row = candidate;
      break;
    }
  }
  // Either premium service may be null, hence the checks; without an active premium the factor is
  // 1 and MaxEnergy equals Turns.
  const float multiplier =
      _premium && _premium->IsActive() && _premiumData ? _premiumData->GetMaxDicesMultiplier() : 1.0f;
  HeroLevelInfoData info;
  info.Level = row.Level;
  info.ExpRequired = row.Exp;
  // Single precision, truncated towards zero: 1.5 x 25 turns is 37.
  info.MaxEnergy = static_cast<std::int32_t>(multiplier * static_cast<float>(row.Turns));
  info.Seeds = row.Seeds;
  info.Rubles = row.Rubles;
  info.Dollars = row.Dollars;
  return info;
}

std::int32_t HeroController::GetHeroLevelsCount() const {
  return static_cast<std::int32_t>(_heroProvider->GetData().size());
}

void HeroController::Init() {
  // The entry count must already include the current entry when this runs, since a count of 0
  // grants nothing either.
  if (_playerStats->GetStat(EPlayerStatInt::GameEntersCount) != 1) return;
  const auto& rows = _heroProvider->GetData();
  if (rows.empty()) {
    // The table's absence was logged at start-up; the energy the player has is kept, so rolls still work.
    engine::Log::Warning("[HeroController] No hero levels: the first entry grants nothing");
    return;
  }
  const HeroData& start = rows.front();
  // The energy is set outright, while the money below is added to the balance.
  _energyController->SetEnergyWithoutNotify(start.Turns);
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::StartBalance;
  args.MechanicDetail = EMechanicDetail::StartBalance;
  Economy::Add(CurrencyContainer::RUB_USD(_heroProvider->GetRubles(), _heroProvider->GetDollars()), args);
  Economy::Add(CurrencyContainer::Seeds(start.Seeds), args);
}
