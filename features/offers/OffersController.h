#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "core/ITimeProvider.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/offers/IOffersController.h"
#include "features/offers/OfferGroupConfigData.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/IOffersStateStorage.h"
#include "startup/foundation/Initializables.h"
#include "ui/IHudState.h"


// Runs the personal offers over the offers' save and two kinds of named timers ("Offer_" + id for a run,
// "OfferGroupCooldown_" + group id for a rest), so runs and rests outlive the app. Refreshes at start, every
// 10 seconds of game time and on each return of the HUD to the board.
class OffersController final : public IOffersController, public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* OfferTimerPrefix = "Offer_";
  static constexpr const char* GroupCooldownPrefix = "OfferGroupCooldown_";
  static constexpr int AutoRefreshIntervalSeconds = 10;

  using Inject = engine::di::Deps<IOffersDataProvider, IOffersStateStorage, IUniversalConditionsController,
                                  ITimeProvider, engine::di::Optional<IHudState>>;
  using Interfaces = engine::di::Implements<IOffersController, IInitializable, engine::IDisposable>;

  OffersController(std::shared_ptr<IOffersDataProvider> dataProvider, std::shared_ptr<IOffersStateStorage> state,
                   std::shared_ptr<IUniversalConditionsController> conditions,
                   std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IHudState> hud);
  ~OffersController() override;

  engine::Event<const ActiveOfferModel&>& OnOfferStarted() override { return _onOfferStarted; }
  engine::Event<const ActiveOfferModel&>& OnOfferEnded() override { return _onOfferEnded; }
  engine::Event<const ActiveOfferModel&>& OnOfferPurchased() override { return _onOfferPurchased; }
  const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const override;
  void RefreshOffers() override;
  void CheckExpiredOffers() override;
  bool TryGetActiveOffer(const std::string& offerId, std::shared_ptr<ActiveOfferModel>& offer) const override;
  ITimeProvider::TimeLeft GetOfferTimeLeft(const std::string& offerId) override;
  bool TryPurchaseOffer(const std::string& offerId) override;
  bool TryForceActivateOffer(const std::string& offerId) override;
  std::vector<OfferConfigData> GetAvailableShopOffers() const override;

  void Initialize() override;
  void Dispose() override;

  // A refresh that logs an error with the offer or group it was at and returns, so that the callers'
  // loops go on.
  void RefreshOffersSafely(const char* caller);
  // Null or empty holds; otherwise every comma-separated id (trimmed, empties dropped) must hold.
  bool ConditionsHold(const std::string& conditions) const;

 private:
  // The timer names, each built once and kept: the periodic refresh asks for them without allocating.
  const std::string& OfferTimerKey(const std::string& offerId) const;
  const std::string& GroupCooldownKey(const std::string& groupId) const;
  // The running offers as they are now, in a list the refresh reuses (empty while a refresh walks it).
  std::vector<std::shared_ptr<ActiveOfferModel>> TakeActiveOffers();
  void GiveBack(std::vector<std::shared_ptr<ActiveOfferModel>> walk);

  void BuildLookups();
  void EnsureLookups();
  const OfferConfigData* FindOffer(const std::string& offerId) const;
  const OfferGroupConfigData* FindGroup(const std::string& groupId) const;
  bool IsOfferExpired(const ActiveOfferModel& offer) const;
  bool IsOfferValid(const ActiveOfferModel& offer) const;
  bool IsGroupOnCooldown(const std::string& groupId) const;
  bool GroupHasRunningOffer(const std::string& groupId) const;
  bool TryStartOfferForGroup(const std::string& groupId);
  void StartOffer(const OfferConfigData& offer, const OfferGroupConfigData& group);
  void EndOffer(const std::shared_ptr<ActiveOfferModel>& offer);
  void SubscribeExpiry(const std::string& offerId);
  void StartCooldown(const std::string& groupId, std::int32_t minutes);
  engine::Task<> HudWaitAsync(engine::CancellationToken token);
  engine::Task<> RefreshLoopAsync(engine::CancellationToken token);

  std::shared_ptr<IOffersDataProvider> _dataProvider;
  std::shared_ptr<IOffersStateStorage> _state;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<ITimeProvider> _timeProvider;
  std::shared_ptr<IHudState> _hud;
  bool _lookupsBuilt = false;
  std::map<std::string, OfferConfigData> _offersById;
  std::map<std::string, OfferGroupConfigData> _groupsById;
  std::vector<engine::rx::Disposable> _timerSubscriptions;
  std::map<std::string, std::uint64_t> _expiryGenerations;
  mutable std::unordered_map<std::string, std::string> _offerTimerKeys;
  mutable std::unordered_map<std::string, std::string> _groupCooldownKeys;
  std::vector<std::shared_ptr<ActiveOfferModel>> _walkBuffer;
  std::unique_ptr<engine::CancellationTokenSource> _cts;
  bool _hudSubscribed = false;
  bool _initialized = false;
  // The offer or group a refresh is at, named when it fails.
  std::string _refreshingId;
  engine::Event<const ActiveOfferModel&> _onOfferStarted;
  engine::Event<const ActiveOfferModel&> _onOfferEnded;
  engine::Event<const ActiveOfferModel&> _onOfferPurchased;
};
