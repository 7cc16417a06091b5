#pragma once

#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

class IOffersController;
class IOffersDataProvider;
class IShopDataProvider;
class IShopUiController;
struct ActiveOfferModel;

// Mirrors the running offers into the shop: the shop row of every offer sold there (same id) is enabled
// while the offer runs and dated from its last start or purchase to the end of its timer, and disabled and
// dated over a full run once it ends. The rows change in memory only, so every launch starts from the shop
// table; a visible shop is rebuilt to show the change.
class OffersShopSyncController final : public IInitializable, public engine::IDisposable {
 public:
  // The form of the shop rows' dates, read as UTC.
  static constexpr const char* DateFormat = "yyyy-MM-dd HH:mm:ss";
  // The run of an offer whose row gives none, in minutes.
  static constexpr int DefaultDurationMinutes = 1440;

  using Inject = engine::di::Deps<IOffersController, IOffersDataProvider, IShopDataProvider,
                                  engine::di::Lazy<IShopUiController>>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  OffersShopSyncController(std::shared_ptr<IOffersController> offersController,
                           std::shared_ptr<IOffersDataProvider> dataProvider,
                           std::shared_ptr<IShopDataProvider> shopDataProvider,
                           engine::di::Lazy<IShopUiController> shopUiController);
  ~OffersShopSyncController() override;

  void Initialize() override;
  void Dispose() override;

 private:
  void SyncAll();
  void SetEnabled(const std::string& offerId, bool enabled);

  std::shared_ptr<IOffersController> _offersController;
  std::shared_ptr<IOffersDataProvider> _dataProvider;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  engine::di::Lazy<IShopUiController> _shopUiController;
  bool _subscribed = false;
};
