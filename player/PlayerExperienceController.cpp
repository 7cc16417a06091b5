/*
 * Keeps the experience in the player statistics and rewards a gain that raises the hero's level.
 * AddExperience reads the level on both sides of SetExperience and sends the collect event on each
 * call; the level event, the currencies and PlayerLevelChanged follow only when the level rose.
 */
#include "player/PlayerExperienceController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/MEvent.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "core/playevents/PlayEvent.h"

PlayerExperienceController::PlayerExperienceController(std::shared_ptr<IPlayerStatsStorage> stats,
                                                       std::shared_ptr<IHeroController> heroController)
    : _stats(std::move(stats)), _heroController(std::move(heroController)) {}

std::int32_t PlayerExperienceController::Experience() const {
  return _stats->GetStat(EPlayerStatInt::Experience);
}

void PlayerExperienceController::SetExperience(std::int32_t value) {
  const std::int32_t old = Experience();
  _stats->SetStat(EPlayerStatInt::Experience, value);
  // Reads the value back, so listeners get what the statistics now hold.
  _onExperienceChangedEvent.Raise(old, Experience());
}

void PlayerExperienceController::AddExperience(std::int32_t value) {
  // Has to be read before the write, since the level follows from the experience.
  const std::int32_t before = _heroController->GetCurrentHeroLevel();
  // Saturates where a 32-bit sum would wrap around and lose the experience.
  const std::int64_t sum = static_cast<std::int64_t>(Experience()) + value;
  // For example, 2147483600 + 100 is stored as 2147483647.
  SetExperience(static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
  const std::int32_t after = _heroController->GetCurrentHeroLevel();

  PlayEvent_Collect collect;
  collect.entity = Collectable::Exp;
  collect.amount = value;
  MEvent::Trigger(collect);
  // An unchanged or lower level ends here; a jump from 3 to 5 goes on with 5 alone.
  if (after <= before) return;

  MEvent::Trigger(PlayEvent_ReachLevel());
  const HeroLevelInfoData info = _heroController->GetHeroInfo(after);
  CurrencyOpArgs seedsArgs;
  seedsArgs.MechanicName = EMechanicName::Experience;
  seedsArgs.MechanicDetail = EMechanicDetail::NewLevel;
  Economy::Add(CurrencyContainer::Seeds(info.Seeds), seedsArgs);
  CurrencyOpArgs moneyArgs;
  moneyArgs.MechanicName = EMechanicName::Experience;
  moneyArgs.MechanicDetail = EMechanicDetail::NewLevel;
  Economy::Add(CurrencyContainer::RUB_USD(info.Rubles, info.Dollars), moneyArgs);
  // Raised last, after both reward calls have been made.
  _playerLevelChanged.Raise(after);
}
