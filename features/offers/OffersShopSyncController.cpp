/*
 * Keeps the shop rows in step with the offers controller. Initialize subscribes to the start, end
 * and purchase events and then sweeps the whole offer table once through SyncAll. After that each
 * event goes through SetEnabled, which rewrites a single row with new dates and redraws the shop
 * if it is on screen.
 */
#include "features/offers/OffersShopSyncController.h"

#include <algorithm>
#include <utility>

#include "core/ITimeProvider.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeFormat.h"
#include "features/offers/ActiveOfferModel.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/OfferConfigData.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopItemData.h"

OffersShopSyncController::OffersShopSyncController(std::shared_ptr<IOffersController> offersController,
                                                   std::shared_ptr<IOffersDataProvider> dataProvider,
                                                   std::shared_ptr<IShopDataProvider> shopDataProvider,
                                                   engine::di::Lazy<IShopUiController> shopUiController)
    : _offersController(std::move(offersController)),
      _dataProvider(std::move(dataProvider)),
      _shopDataProvider(std::move(shopDataProvider)),
      _shopUiController(std::move(shopUiController)) {}

// The handlers capture this, so they must be gone before the object is. Dispose returns at once if
// it has already run.
OffersShopSyncController::~OffersShopSyncController() { Dispose(); }

void OffersShopSyncController::Initialize() {
  if (_subscribed) return;
  _subscribed = true;
  _offersController->OnOfferStarted().Subscribe(
      this, [this](const ActiveOfferModel& offer) { SetEnabled(offer.OfferID, true); });
  _offersController->OnOfferEnded().Subscribe(
      this, [this](const ActiveOfferModel& offer) { SetEnabled(offer.OfferID, false); });
  // The run still stands here: the controller ends a run only after announcing its purchase.
  _offersController->OnOfferPurchased().Subscribe(this, [this](const ActiveOfferModel& offer) {
    std::shared_ptr<ActiveOfferModel> running;
    SetEnabled(offer.OfferID, _offersController->TryGetActiveOffer(offer.OfferID, running));
  });
  // The events report changes only, so this sweep settles the rows of offers whose state was set
  // earlier.
  SyncAll();
}

void OffersShopSyncController::Dispose() {
  if (!_subscribed) return;
  _subscribed = false;
  _offersController->OnOfferStarted().UnsubscribeAll(this);
  _offersController->OnOfferEnded().UnsubscribeAll(this);
  _offersController->OnOfferPurchased().UnsubscribeAll(this);
}

// The rows keep the table's dates until the offer's next start, purchase or end.
void OffersShopSyncController::SyncAll() {
  for (const OfferConfigData& offer : _dataProvider->Offers()) {
    if (!offer.IsActive || !offer.AvailableInShop) continue;
    ShopItemData row;
    if (!_shopDataProvider->TryGetItemData(offer.OfferID, row, true)) continue;
    std::shared_ptr<ActiveOfferModel> running;
    // Written both ways: an offer that is not running has its row disabled, whatever the shop
    // table said.
    row.IsEnabled = _offersController->TryGetActiveOffer(offer.OfferID, running);
    _shopDataProvider->UpdateShopItemData(row.Id, row);
  }
}

void OffersShopSyncController::SetEnabled(const std::string& offerId, bool enabled) {
  const auto& offers = _dataProvider->Offers();
  // A linear search, because the provider's index is keyed by store product and not by offer id.
  const auto offer = std::find_if(offers.begin(), offers.end(),
                                  [&](const OfferConfigData& entry) { return entry.OfferID == offerId; });
  if (offer == offers.end() || !offer->AvailableInShop) return;
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(offerId, row, true)) return;
  const engine::DateTime now = TimeManager::UtcNow();
  // The full run: 90 in the row gives an hour and a half, while 0 or a negative number falls back
  // to 1440 minutes, one day.
  engine::TimeSpan run = engine::TimeSpan::FromMinutes(offer->OfferDurationM > 0 ? offer->OfferDurationM
                                                                                  : DefaultDurationMinutes);
  // While the offer runs, the time left on its timer replaces the full run. A 90-minute offer with
  // 20 minutes left at 12:00 ends at 12:20; when the row is being disabled the timer is not asked
  // and the end is 13:30.
  if (enabled) {
    const ITimeProvider::TimeLeft timeLeft = _offersController->GetOfferTimeLeft(offerId);
    if (timeLeft && timeLeft->Value() > engine::TimeSpan::Zero()) run = timeLeft->Value();
  }
  row.IsEnabled = enabled;
  row.StartDate = engine::FormatDateTime(now, DateFormat, engine::CultureInfo::Invariant());
  row.EndDate = engine::FormatDateTime(now + run, DateFormat, engine::CultureInfo::Invariant());
  _shopDataProvider->UpdateShopItemData(row.Id, row);
  // Comes after the row is stored, so the rebuilt shop can show the change. A shop that is absent
  // or hidden is left alone.
  const auto shop = _shopUiController.Value();
  if (shop && shop->IsVisible()) {
    shop->Initialize();
    shop->Show();
  }
}
