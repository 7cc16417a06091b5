/*
 * Declares the single cached record of player values that analytics events are filled from.
 * Services are held as lazy optional sources, looked up on use, so the provider can be built
 * before they exist or without them. Reads go through GetAnalyticCommonData(), changes come in
 * through event handlers, and a small shared Life object links the delayed start to the provider.
 * Initialize() must run for the event-driven fields to be filled.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "platform/ICommonCachedDataProvider.h"
#include "startup/foundation/Initializables.h"

class CurrencyEvent;
class IAuthorityController;
class IDistrictsStatsStorage;
class IDistrictsStorage;
class IEnergyController;
class IHeroController;
class IPlayerExperienceController;
class IPlayerStatsStorage;
class IPremiumService;
class IUserAccountController;
class IUserAuthenticationController;

// The player's values for the analytics, kept in one record. The district, its laps, authority and premium
// are read at every read; the balances, level and power follow the game's change events from the moment the
// player's data is ready and the character manager exists (zeros until then).
class CommonCachedDataProvider final : public ICommonCachedDataProvider,
                                       public IInitializable,
                                       public engine::IDisposable {
 public:
  // Lazy puts the lookup off until the first use, and Optional allows the service to be unbound.
  template <typename T>
  using Source = engine::di::Lazy<engine::di::Optional<T>>;
  using Inject = engine::di::Deps<Source<IPremiumService>, Source<IUserAuthenticationController>,
                                  Source<IUserAccountController>, Source<IPlayerStatsStorage>, Source<IEnergyController>,
                                  Source<IPlayerExperienceController>, Source<IDistrictsStorage>,
                                  Source<IDistrictsStatsStorage>, Source<IHeroController>, Source<IAuthorityController>>;
  using Interfaces = engine::di::Implements<ICommonCachedDataProvider, IInitializable, engine::IDisposable>;

  // The parameters match the Inject list in type and order, so a new source has to be added to
  // both at the same place.
  CommonCachedDataProvider(Source<IPremiumService> premiumService,
                           Source<IUserAuthenticationController> userAuthenticationController,
                           Source<IUserAccountController> userAccountController, Source<IPlayerStatsStorage> playerStats,
                           Source<IEnergyController> energyController,
                           Source<IPlayerExperienceController> experienceController,
                           Source<IDistrictsStorage> districtsStorage, Source<IDistrictsStatsStorage> districtsStats,
                           Source<IHeroController> heroController, Source<IAuthorityController> authorityController);
  ~CommonCachedDataProvider() override;
  // Subscriptions and Life hold this object's address, so a copy would neither receive the events
  // nor own their removal.
  CommonCachedDataProvider(const CommonCachedDataProvider&) = delete;
  CommonCachedDataProvider& operator=(const CommonCachedDataProvider&) = delete;

  // Returns a copy, so a caller keeps the values as they were at the call.
  AnalyticCommonData GetAnalyticCommonData() override;
  engine::Event<>& CachedLevelChanged() override { return _cachedLevelChanged; }
  engine::DateTime GetUserCreationDate() override;
  void Initialize() override;
  void Dispose() override;

  // What the change events do, open for the tests.
  void OnCurrencyEvent(const CurrencyEvent& currencyEvent);
  void ActualizePlayerLevel(std::int32_t level);
  // True once the first filling has run; Dispose() does not reset it.
  bool IsFilled() const { return _filled; }

 private:
  // Shared between the provider and its start task. The task keeps this small object alive, not
  // the provider, and a null owner tells it to stop.
  struct Life {
    CommonCachedDataProvider* owner = nullptr;
  };
  static engine::Task<> DelayedInitialize(std::shared_ptr<Life> life);
  void SubscribeAndFill();
  void RefreshEveryReadFields();

  Source<IPremiumService> _premiumService;
  Source<IUserAuthenticationController> _userAuthenticationController;
  Source<IUserAccountController> _userAccountController;
  Source<IPlayerStatsStorage> _playerStats;
  Source<IEnergyController> _energyController;
  Source<IPlayerExperienceController> _experienceController;
  Source<IDistrictsStorage> _districtsStorage;
  Source<IDistrictsStatsStorage> _districtsStats;
  Source<IHeroController> _heroController;
  Source<IAuthorityController> _authorityController;

  AnalyticCommonData _data;
  engine::Event<> _cachedLevelChanged;
  // MinValue, with zero ticks, means that no date has been found yet.
  engine::DateTime _userCreationDate = engine::DateTime::MinValue();
  std::shared_ptr<Life> _life = std::make_shared<Life>();
  bool _started = false;
  bool _filled = false;
  // Set only when DromakManager existed at subscription time, so Dispose() knows whether there is
  // anything to remove from it.
  bool _subscribedToManager = false;
};
