/*
 * Keeps one analytics record up to date from many game services, any of which may be absent.
 * Initialize() starts a task that waits for the user data and for DromakManager, then subscribes
 * to the change events and takes the first full reading. After that the events write single
 * fields, while each read refreshes the district, lap, authority and premium fields just before
 * the record is copied out. Dispose() cuts the waiting task off from the object and removes the
 * subscriptions.
 */
#include "app/CommonCachedDataProvider.h"

#include <exception>
#include <string>
#include <utility>

#include "board/IHeroController.h"
#include "characters/DromakManager.h"
#include "core/EItemType.h"
#include "core/IPlayerStatsStorage.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/shop/IPremiumService.h"
#include "platform/IUserAccountController.h"
#include "platform/IUserAuthenticationController.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsStatsStorage.h"

namespace {

// The source, or empty when it is bound nowhere (or the lazy was not made by a container).
template <typename T>
std::shared_ptr<T> SourceOf(const CommonCachedDataProvider::Source<T>& source) {
  // Turns a failed lookup into null, so callers have a single case to test and a missing service
  // costs one field, not the whole record.
  try {
    return source.Value();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

CommonCachedDataProvider::CommonCachedDataProvider(
    Source<IPremiumService> premiumService, Source<IUserAuthenticationController> userAuthenticationController,
    Source<IUserAccountController> userAccountController, Source<IPlayerStatsStorage> playerStats,
    Source<IEnergyController> energyController, Source<IPlayerExperienceController> experienceController,
    Source<IDistrictsStorage> districtsStorage, Source<IDistrictsStatsStorage> districtsStats,
    Source<IHeroController> heroController, Source<IAuthorityController> authorityController)
    : _premiumService(std::move(premiumService)),
      _userAuthenticationController(std::move(userAuthenticationController)),
      _userAccountController(std::move(userAccountController)),
      _playerStats(std::move(playerStats)),
      _energyController(std::move(energyController)),
      _experienceController(std::move(experienceController)),
      _districtsStorage(std::move(districtsStorage)),
      _districtsStats(std::move(districtsStats)),
      _heroController(std::move(heroController)),
      _authorityController(std::move(authorityController)) {
  // Gives the waiting task its way back to this object; Dispose() clears it again.
  _life->owner = this;
}

CommonCachedDataProvider::~CommonCachedDataProvider() {
  // Dispose() may already have run by now; a second call finds the owner cleared and the manager
  // flag down, and only repeats harmless unsubscriptions.
  Dispose();
}

// A source that is missing leaves its field at the last known value. The lap count is asked for
// the district just read, so it needs both district sources and must come after AreaNum is set.
void CommonCachedDataProvider::RefreshEveryReadFields() {
  if (const auto districts = SourceOf(_districtsStorage)) {
    _data.AreaNum = districts->DistrictIndex();
    if (const auto stats = SourceOf(_districtsStats)) _data.LapNum = stats->GetLapsCount(_data.AreaNum);
  }
  if (const auto authority = SourceOf(_authorityController)) _data.BalanceAuthority = authority->Authority();
  if (const auto premium = SourceOf(_premiumService)) _data.IsPremium = premium->IsActive();
}

AnalyticCommonData CommonCachedDataProvider::GetAnalyticCommonData() {
  RefreshEveryReadFields();
  return _data;
}

engine::DateTime CommonCachedDataProvider::GetUserCreationDate() {
  // Zero ticks stand for a date not found yet. Only a real date ends the search, so while none is
  // available each call asks the sources again.
  if (_userCreationDate.Ticks() != 0) return _userCreationDate;
  engine::DateTime found = engine::DateTime::MinValue();
  if (const auto account = SourceOf(_userAccountController)) found = account->GetUserRegistrationDate();
  // The account's registration date has priority; the first opening of the game recorded in the
  // player stats is the fallback, for example when no account service is bound.
  if (found.Ticks() == 0) {
    if (const auto stats = SourceOf(_playerStats)) found = stats->GetStat(EPlayerStatDateTime::FirstTimeOpenUtc);
  }
  _userCreationDate = found;
  return _userCreationDate;
}

void CommonCachedDataProvider::Initialize() {
  // A second call would start a second waiting task and subscribe every handler twice. The flag is
  // not cleared by Dispose(), so the provider starts once in its lifetime.
  if (_started) return;
  _started = true;
  DelayedInitialize(_life).Forget();
}

// Static, and holding only the shared Life, because the task can outlast the provider. It has to
// check the owner after each wait instead of touching a member directly.
engine::Task<> CommonCachedDataProvider::DelayedInitialize(std::shared_ptr<Life> life) {
  // Built outside the co_await expressions: GCC 12 mishandles capturing lambdas created inside one.
  engine::Wait userData = engine::WaitUntil([life] {
    // A disposed provider ends the wait at once, so the task can finish instead of polling for
    // ever.
    if (!life->owner) return true;
    const auto auth = SourceOf(life->owner->_userAuthenticationController);
    // With no authentication service there is nothing to wait for, so the start goes on.
    return !auth || auth->IsUserDataReady();
  });
  co_await userData;
  engine::Wait manager = engine::WaitUntil([life] { return !life->owner || static_cast<bool>(DromakManager::inst); });
  co_await manager;
  if (life->owner) life->owner->SubscribeAndFill();
}

void CommonCachedDataProvider::SubscribeAndFill() {
  if (DromakManager::inst) {
    // Power is written only by this event; the filling below does not read it.
    DromakManager::inst->MaxPlayerEDPSCalculated.Subscribe(this, [this](std::int32_t power) { _data.Power = power; });
    _subscribedToManager = true;
  }
  Economy::OnCurrencyEvent.Subscribe(this, &CommonCachedDataProvider::OnCurrencyEvent);
  if (const auto experience = SourceOf(_experienceController))
    experience->PlayerLevelChanged().Subscribe(this, &CommonCachedDataProvider::ActualizePlayerLevel);
  if (const auto energy = SourceOf(_energyController))
    energy->OnEnergyChangedEvent().Subscribe(this, [this](std::int32_t amount) { _data.BalanceEnergy = amount; });

  // The first reading of the values that otherwise change only through events. Without it a
  // balance would stay zero until the player first gained or spent that currency.
  RefreshEveryReadFields();
  _data.BalanceEnergy = Economy::Get(EItemType::Energy).amount;
  _data.BalanceHard = Economy::Get(EItemType::USD).amount;
  _data.BalanceSoft = Economy::Get(EItemType::RUB).amount;
  _data.Seeds = Economy::Get(EItemType::Seeds).amount;
  _data.MinigameTickets = Economy::Get(EItemType::MinigameHubTickets).amount;
  // Written directly rather than through ActualizePlayerLevel(), so the first filling does not
  // raise the level-changed event.
  if (const auto hero = SourceOf(_heroController)) _data.PlayerLevel = hero->GetCurrentHeroLevel();
  _filled = true;
}

void CommonCachedDataProvider::OnCurrencyEvent(const CurrencyEvent& currencyEvent) {
  // The event carries the balance after the change, so the field is replaced and not added to: a
  // purchase of 30 from 100 stores 70.
  const std::int32_t amount = currencyEvent.after.amount;
  switch (currencyEvent.after.type) {
    case EItemType::RUB:
      _data.BalanceSoft = amount;
      return;
    case EItemType::USD:
      _data.BalanceHard = amount;
      return;
    case EItemType::Seeds:
      _data.Seeds = amount;
      return;
    case EItemType::Energy:
      _data.BalanceEnergy = amount;
      return;
    case EItemType::Authority:
      _data.BalanceAuthority = amount;
      return;
    case EItemType::MinigameHubTickets:
      _data.MinigameTickets = amount;
      return;
    default:
      break;
  }
  // A known type that the record does not hold passes silently; only a number outside None to
  // PvpTickets is logged. A new item type numbered above PvpTickets needs this bound moved.
  const int value = static_cast<int>(currencyEvent.after.type);
  if (value < static_cast<int>(EItemType::None) || value > static_cast<int>(EItemType::PvpTickets))
    engine::Log::Error("ArgumentOutOfRangeException: Unhandled EItemType - " + std::to_string(value));
}

void CommonCachedDataProvider::ActualizePlayerLevel(std::int32_t level) {
  // Zero counts as no level, and a repeated level is no change. With 7 cached, 0 and 7 do nothing,
  // while 8 is stored first and then announced, so a listener that reads the record sees 8.
  if (level == 0 || level == _data.PlayerLevel) return;
  _data.PlayerLevel = level;
  _cachedLevelChanged.Raise();
}

void CommonCachedDataProvider::Dispose() {
  // Comes first so that a start still waiting can no longer subscribe an object that is going
  // away.
  _life->owner = nullptr;
  Economy::OnCurrencyEvent.UnsubscribeAll(this);
  // The manager may already be gone, so the flag alone is not enough to reach its event.
  if (_subscribedToManager && DromakManager::inst) DromakManager::inst->MaxPlayerEDPSCalculated.UnsubscribeAll(this);
  _subscribedToManager = false;
  // Only sources already looked up: a container being torn down is not asked again.
  if (_experienceController.IsValueCreated())
    if (const auto experience = SourceOf(_experienceController)) experience->PlayerLevelChanged().UnsubscribeAll(this);
  if (_energyController.IsValueCreated())
    if (const auto energy = SourceOf(_energyController)) energy->OnEnergyChangedEvent().UnsubscribeAll(this);
}
