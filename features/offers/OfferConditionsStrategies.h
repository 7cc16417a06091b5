#pragma once

#include <memory>
#include <string>

#include "core/IPlayerStatsStorage.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopDataProvider.h"
#include "startup/foundation/Initializables.h"
#include "worldmap/districts/IDistrictsStorage.h"


// Keeps the payer values of the offers' segments: every completed store purchase records its price.
class OfferIapPurchaseStrategy final : public IInitializable, public engine::IDisposable {
 public:
  // How many recent prices the average is taken over.
  static constexpr int AvgCheckWindowSize = 3;

  using Inject = engine::di::Deps<IProductsEvents, IOffersDataProvider, engine::di::Optional<IShopDataProvider>,
                                  IOfferFinanceConditionsStorage>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  OfferIapPurchaseStrategy(std::shared_ptr<IProductsEvents> productsEvents,
                           std::shared_ptr<IOffersDataProvider> offersDataProvider,
                           std::shared_ptr<IShopDataProvider> shopDataProvider,
                           std::shared_ptr<IOfferFinanceConditionsStorage> financeStorage);
  ~OfferIapPurchaseStrategy() override;

  void Initialize() override;
  void Dispose() override;

  // The price the store product counts for: its offer row's, else its enabled shop row's, else the billed
  // price when above 0. False, with a warning, when none is found.
  bool TryResolvePrice(const std::string& productId, double billedPrice, float& price) const;
  // Marks a purchase of `price`: first purchase made, no days since, the largest and the recent prices (at
  // most `windowSize` of them, below 1 meaning AvgCheckWindowSize) and their mean.
  static void RecordPurchase(IOfferFinanceConditionsStorage& storage, float price, int windowSize);

 private:
  void OnStorePurchase(const std::string& productId, double billedPrice);

  std::shared_ptr<IProductsEvents> _productsEvents;
  std::shared_ptr<IOffersDataProvider> _offersDataProvider;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<IOfferFinanceConditionsStorage> _financeStorage;
  bool _subscribed = false;
};

// Keeps the visit values of the offers' segments once per app start, from the last time the game was
// opened. Runs before the play-time tracking stores this start as that time.
class OfferSessionUpdateStrategy final : public IInitializable {
 public:
  using Inject = engine::di::Deps<IPlayerStatsStorage, IOfferFinanceConditionsStorage>;
  using Interfaces = engine::di::Implements<IInitializable>;

  OfferSessionUpdateStrategy(std::shared_ptr<IPlayerStatsStorage> playerStats,
                             std::shared_ptr<IOfferFinanceConditionsStorage> financeStorage);

  void Initialize() override;

 private:
  std::shared_ptr<IPlayerStatsStorage> _playerStats;
  std::shared_ptr<IOfferFinanceConditionsStorage> _financeStorage;
  bool _done = false;
};

// Starts the count of days on a district again whenever the district changes.
class OfferDistrictSyncStrategy final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IDistrictsStorage, IPlayerStatsStorage>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  OfferDistrictSyncStrategy(std::shared_ptr<IDistrictsStorage> districts,
                            std::shared_ptr<IPlayerStatsStorage> playerStats);
  ~OfferDistrictSyncStrategy() override;

  void Initialize() override;
  void Dispose() override;

 private:
  std::shared_ptr<IDistrictsStorage> _districts;
  std::shared_ptr<IPlayerStatsStorage> _playerStats;
  engine::rx::Disposable _subscription;
};
