/*
 * Keeps the stored values that offers are matched against up to date from three triggers: a
 * completed store purchase, the start of the app and a change of district. The purchase handler
 * resolves a price and folds it into the finance storage, the start handler compares calendar days
 * and advances the day counters, and the district handler sets its counter back to 0. The counters
 * are shared: a recorded purchase zeroes the days since the last one and a new district zeroes the
 * days spent on it, and the next start on a later day adds to both.
 */
#include "features/offers/OfferConditionsStrategies.h"

#include <algorithm>
#include <vector>

#include "core/IPlayerStatsStorage.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/numeric/NumberParse.h"
#include "engine/text/Text.h"
#include "core/IOfferFinanceConditionsStorage.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/shop/IProductsManager.h"
#include "features/shop/IShopDataProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"

OfferIapPurchaseStrategy::OfferIapPurchaseStrategy(std::shared_ptr<IProductsEvents> productsEvents,
                                                   std::shared_ptr<IOffersDataProvider> offersDataProvider,
                                                   std::shared_ptr<IShopDataProvider> shopDataProvider,
                                                   std::shared_ptr<IOfferFinanceConditionsStorage> financeStorage)
    : _productsEvents(std::move(productsEvents)),
      _offersDataProvider(std::move(offersDataProvider)),
      _shopDataProvider(std::move(shopDataProvider)),
      _financeStorage(std::move(financeStorage)) {}

// The purchase subscription captures a raw this, so it has to be removed before the object goes
// away.
OfferIapPurchaseStrategy::~OfferIapPurchaseStrategy() { Dispose(); }

void OfferIapPurchaseStrategy::Initialize() {
  // A repeated call must not subscribe twice, or one purchase would be recorded two times.
  if (_subscribed || !_productsEvents) return;
  _productsEvents->OnStorePurchaseCompleted().Subscribe(
      this, [this](const std::string& productId, double billed) { OnStorePurchase(productId, billed); });
  _subscribed = true;
}

void OfferIapPurchaseStrategy::Dispose() {
  // The flag is set only after a subscription to a non-null _productsEvents, so the pointer needs
  // no check below.
  if (!_subscribed) return;
  _productsEvents->OnStorePurchaseCompleted().UnsubscribeAll(this);
  _subscribed = false;
}

bool OfferIapPurchaseStrategy::TryResolvePrice(const std::string& productId, double billedPrice, float& price) const {
  if (_offersDataProvider && _offersDataProvider->TryGetOfferPriceBySku(productId, price)) return true;
  if (_shopDataProvider && _shopDataProvider->IsReady()) {
    for (const ShopItemRow& row : _shopDataProvider->GetAllItemsData(false, false)) {
      if (!row || !engine::text::Equals(row->PriceValue, productId, engine::text::StringComparison::OrdinalIgnoreCase)) continue;
      float parsed = 0;
      if (engine::TryParseFloat(row->GooglePlayPrice, engine::CultureInfo::Invariant(), parsed)) {
        price = parsed;
        return true;
      }
      // The first row with this product id decides: if its price doesn't parse, later rows are not
      // tried and the billed price is next.
      break;
    }
  }
  const auto billed = static_cast<float>(billedPrice);
  if (billed > 0) {
    price = billed;
    return true;
  }
  engine::Log::Warning("[OfferIapPurchaseStrategy] Can't resolve offer price by sku '" + productId +
                       "' from offers or shop.");
  return false;
}

// With a window of 3, recent prices 5, 10, 15 and a new price of 20, the list becomes 10, 15, 20,
// the mean 15 and the largest price at least 20.
void OfferIapPurchaseStrategy::RecordPurchase(IOfferFinanceConditionsStorage& storage, float price, int windowSize) {
  if (windowSize < 1) windowSize = AvgCheckWindowSize;
  storage.SetIsFirstPurchaseMade(true);
  storage.SetDaysAfterLastPurchase(0);
  storage.SetMaxCheck(std::max(storage.MaxCheck(), price));
  // Works on a copy, because the getter may return a reference into the very model that the setter
  // overwrites.
  std::vector<float> checks = storage.RecentPurchaseChecks();
  // The new price goes in before the trimming and the window is at least 1, so the list is never
  // empty when the mean divides by its size.
  checks.push_back(price);
  while (checks.size() > static_cast<std::size_t>(windowSize)) checks.erase(checks.begin());
  storage.SetRecentPurchaseChecks(checks);
  double sum = 0;
  for (const float check : checks) sum += check;
  storage.SetAvgCheck(static_cast<float>(sum / static_cast<double>(checks.size())));
}

void OfferIapPurchaseStrategy::OnStorePurchase(const std::string& productId, double billedPrice) {
  if (productId.empty()) return;
  float price = 0;
  if (!TryResolvePrice(productId, billedPrice, price)) {
    // Without a price the checks stay as they are, but the purchase itself still counts as made.
    if (!_financeStorage->IsFirstPurchaseMade()) _financeStorage->SetIsFirstPurchaseMade(true);
    return;
  }
  RecordPurchase(*_financeStorage, price, AvgCheckWindowSize);
}

OfferSessionUpdateStrategy::OfferSessionUpdateStrategy(std::shared_ptr<IPlayerStatsStorage> playerStats,
                                                       std::shared_ptr<IOfferFinanceConditionsStorage> financeStorage)
    : _playerStats(std::move(playerStats)), _financeStorage(std::move(financeStorage)) {}

// Only reads LastTimeOpen, and must see the previous start's value: if this start were already
// stored there, the day difference would be 0 and no counter would advance.
void OfferSessionUpdateStrategy::Initialize() {
  if (_done) return;
  _done = true;
  const engine::DateTime now = TimeManager::UtcNow();
  const engine::DateTime lastOpen = _playerStats->GetStat(EPlayerStatDateTime::LastTimeOpen);
  // MinValue stands for no earlier start: the streak begins at 1 and the other day counters are
  // left alone.
  if (lastOpen == engine::DateTime::MinValue()) {
    _playerStats->SetStat(EPlayerStatInt::CurrentDaysStreak, 1);
    _playerStats->SetStat(EPlayerStatInt::DaysOffline, 0);
    return;
  }
  // Counts UTC calendar days, not elapsed hours: last opened at 23:50 and now 00:10 gives 1.
  const int days = (now.Date() - lastOpen.Date()).Days();
  // Another start on the same day, or a clock set back, must not touch the streak or add days.
  if (days <= 0) {
    _playerStats->SetStat(EPlayerStatInt::DaysOffline, 0);
    return;
  }
  // A streak of 4 becomes 5 if the last start was yesterday; if it was three days ago, the streak
  // is 1 and DaysOffline is 2, the full days missed in between.
  const int streak = days == 1 ? _playerStats->GetStat(EPlayerStatInt::CurrentDaysStreak) + 1 : 1;
  _playerStats->SetStat(EPlayerStatInt::CurrentDaysStreak, streak);
  _playerStats->SetStat(EPlayerStatInt::DaysOffline, days - 1);
  _playerStats->SetStat(EPlayerStatInt::DaysOnCurrentDistrict,
                        std::max(0, _playerStats->GetStat(EPlayerStatInt::DaysOnCurrentDistrict) + days));
  // Before the first purchase there is nothing to count from, so the value stays as it is.
  if (_financeStorage->IsFirstPurchaseMade())
    _financeStorage->SetDaysAfterLastPurchase(std::max(0, _financeStorage->DaysAfterLastPurchase() + days));
}

OfferDistrictSyncStrategy::OfferDistrictSyncStrategy(std::shared_ptr<IDistrictsStorage> districts,
                                                     std::shared_ptr<IPlayerStatsStorage> playerStats)
    : _districts(std::move(districts)), _playerStats(std::move(playerStats)) {}

OfferDistrictSyncStrategy::~OfferDistrictSyncStrategy() { Dispose(); }

void OfferDistrictSyncStrategy::Initialize() {
  if (_subscription) return;
  // The handler holds the stats weakly and doesn't capture this, so the subscription neither keeps
  // the stats alive nor depends on this object.
  std::weak_ptr<IPlayerStatsStorage> stats = _playerStats;
  // The stream also repeats an unchanged index; only another district starts the count again.
  auto last = std::make_shared<std::int32_t>(_districts->DistrictIndex());
  _subscription = _districts->OnDistrictChanged().Subscribe([stats, last](std::int32_t district) {
    if (district == *last) return;
    *last = district;
    if (const auto live = stats.lock()) live->SetStat(EPlayerStatInt::DaysOnCurrentDistrict, 0);
  });
}

void OfferDistrictSyncStrategy::Dispose() {
  if (!_subscription) return;
  _subscription->Dispose();
  _subscription = nullptr;
}
