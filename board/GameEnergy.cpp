// Energy accrual on the game root: one unit per cooldown of game time up to the hero level's maximum, kept
// going across closes by the stored close time and carry, offline gains told apart from online ones.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/Game.h"
#include "board/IHeroController.h"
#include "config/IMiscInfoDataProvider.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ResourceLogger.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Log.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"
#include "platform/notifications/NotificationsManager.h"

// Without premium the multiplier is ignored. With it, 300 s at 0.5 gives 150, and 7 s at 0.5 gives
// 3.5, cut to 3.
std::int32_t Game::EnergyCooldownSeconds(std::int32_t turnCooldownTime, bool premiumActive, float multiplier) {
  if (!premiumActive) return turnCooldownTime;
  // Single precision, truncated toward zero, as the premium table's factor is stored.
  const float scaled = static_cast<float>(turnCooldownTime) * multiplier;
  // Converting a float outside the integer's range is undefined, so the limits are tested first.
  // The comparisons are negated so that a NaN, which fails every comparison, ends here with
  // INT32_MAX instead of reaching the cast.
  if (!(scaled < 2147483648.0f)) return INT32_MAX;
  if (!(scaled > -2147483648.0f)) return INT32_MIN;
  return static_cast<std::int32_t>(scaled);
}

IEnergyController* Game::EnergyController() {
  if (!_energyServicesResolved) {
    // Resolved once: the per-frame path reaches them without a look-up.
    if (ServiceLocator* locator = ServiceLocator::Instance()) {
      _energyController = locator->Get<IEnergyController>();
      _premiumService = locator->Get<IPremiumService>();
      _premiumDataProvider = locator->Get<IPremiumDataProvider>();
    }
    // Stays false until the energy controller is found, so a call made too early is repeated by
    // the next one.
    _energyServicesResolved = _energyController != nullptr;
  }
  return _energyController.get();
}

std::int32_t Game::MaxEnergy() const { return _heroController ? _heroController->GetCurrentHeroInfo().MaxEnergy : 0; }

std::int32_t Game::GetEnergyCooldownSeconds() {
  const std::int32_t base =
      _miscInfoDataProvider ? _miscInfoDataProvider->GetValue<std::int32_t>(EMiscType::TurnCooldownTime) : 0;
  // Called for its side effect: it fills the premium members read just below.
  EnergyController();
  const bool premium = _premiumService && _premiumService->IsActive();
  const float multiplier = _premiumDataProvider ? _premiumDataProvider->GetDiceRegenerationMultiplier() : 1.0f;
  const std::int32_t cooldown = EnergyCooldownSeconds(base, premium, multiplier);
  // Logged once per game object, because accrual asks for the cooldown again and again.
  if (cooldown <= 0 && !_badCooldownLogged) {
    _badCooldownLogged = true;
    engine::Log::Error(fmt::format(
        "[Game] The energy cooldown is {0} s (TurnCooldownTime {1}): energy does not regenerate.", cooldown, base));
  }
  return cooldown;
}

float Game::energyRegenTimer() const {
  return static_cast<float>(_energyRegen.ElapsedSeconds(TimeManager::UtcNow()));
}

// With a maximum of 10 and 7 in hand, 3 units are missing; with 12 in hand the result is 0, not
// -2. Offline gains are added under their own mechanic and return before the session statistic and
// the resource log, which count online gains only.
void Game::AccrueEnergy(bool offline) {
  IEnergyController* energy = EnergyController();
  if (!energy) return;
  const std::int32_t max = MaxEnergy();
  const std::int32_t current = energy->Energy();
  const std::int32_t missing = current >= max ? 0 : max - current;
  const std::int32_t gained = _energyRegen.Take(TimeManager::UtcNow(), GetEnergyCooldownSeconds(), missing);
  if (gained < 1) return;
  if (offline) {
    CurrencyOpArgs args;
    args.MechanicName = EMechanicName::Regeneration;
    args.MechanicDetail = EMechanicDetail::Offline;
    energy->AddEnergy(gained, &args);
    return;
  }
  energy->AddEnergy(gained, nullptr);
  if (_playerStatsStorage)
    _playerStatsStorage->SetStat(EPlayerStatInt::DicesEarnedLastSession,
                                 _playerStatsStorage->GetStat(EPlayerStatInt::DicesEarnedLastSession) + gained);
  ResourceLogger::Log("Game", "energy", gained);
}

// Counts the time since the stored close as offline gain. The force flag lets a caller run it
// before the load state is Ready.
void Game::CalculateEnergyRegen(bool force) {
  if (loadState != LoadState::Ready && !force) return;
  const engine::DateTime now = TimeManager::UtcNow();
  engine::DateTime from = _playerStatsStorage ? _playerStatsStorage->GetStat(EPlayerStatDateTime::LastTimeClose)
                                              : engine::DateTime::MinValue();
  // MinValue means that no close time is stored; starting from now keeps the whole calendar from
  // counting as time away.
  if (from == engine::DateTime::MinValue()) from = now;
  IEnergyController* energy = EnergyController();
  // Reset has to come before AccrueEnergy, which takes its units from this timer.
  _energyRegen.Reset(from, energy ? energy->EnergyCarrySeconds() : 0.0);
  AccrueEnergy(true);
  _energyTimeJumps.Start(now);
}

// Stores the progress towards the next unit. A full bar stores 0, since nothing is regenerating.
void Game::ApplyEnergyCarryState() {
  if (loadState != LoadState::Ready) return;
  IEnergyController* energy = EnergyController();
  if (!energy) return;
  float carry = 0;
  if (energy->Energy() < MaxEnergy()) {
    // The lower bound of 0 keeps the range valid for std::clamp, which requires low not to exceed
    // high; a cooldown of 0 would otherwise give a negative limit. With a cooldown of 300 and a
    // margin of 1, for example, a timer at 299.5 is stored as 299.
    const float limit = std::max(0.0f, static_cast<float>(GetEnergyCooldownSeconds()) - EnergyCarryMargin);
    carry = std::clamp(energyRegenTimer(), 0.0f, limit);
  }
  energy->SetEnergyCarrySeconds(carry);
}

// Five missing units at 300 s each put the reminder 1500 s ahead. The product is computed in 64
// bits, so a long cooldown and a large bar do not overflow it.
void Game::ScheduleEnergyFullReminder() {
  IEnergyController* energy = EnergyController();
  const std::int64_t cooldown = GetEnergyCooldownSeconds();
  const std::int32_t current = energy ? energy->Energy() : 0;
  const std::int32_t max = MaxEnergy();
  const std::int64_t missing = current >= max ? 0 : static_cast<std::int64_t>(max) - current;
  NotificationsManager* manager = NotificationsManager::Inst.get();
  if (!manager) return;
  // The old reminder goes before the test for missing units, so a full bar leaves none scheduled.
  manager->ClearNotificationsByType(NotificationType::Energy);
  if (missing < 1) return;
  // Every missing unit counts a full cooldown: the part of the running period already spent is not
  // taken off, so the reminder never comes before the bar is full.
  NotificationArgs args;
  args.Type = NotificationType::Energy;
  args.Text = _localization ? _localization->Get(NotificationTextEnergyFullKey) : NotificationTextEnergyFullKey;
  args.DateTime = engine::DateTime::Now().AddSeconds(static_cast<double>(cooldown * missing));
  args.Id = EnergyNotificationId;
  manager->ScheduleNotification(args);
}
