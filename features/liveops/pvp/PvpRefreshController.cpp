/*
 * Grants refreshes of the opponents, free once per cooldown and otherwise at a price that climbs
 * with each paid one that day. The price query changes nothing; the refresh itself charges,
 * updates the storage and then raises the event.
 */
#include "features/liveops/pvp/PvpRefreshController.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/TimeManager.h"
#include "economy/currency/Economy.h"

PvpRefreshController::PvpRefreshController(std::shared_ptr<IPvpEventParamsProvider> params,
                                         std::shared_ptr<IPvpRefreshStorage> storage)
    : _params(std::move(params)), _storage(std::move(storage)) {}

std::optional<std::int32_t> PvpRefreshController::PaidPrice(engine::DateTime nowUtc) const {
  if (!_params->HasData()) return std::nullopt;
  const PvpRefreshParams& refresh = *_params->Refresh();
  if (nowUtc - _storage->LastFreeRefreshUtc() >= refresh.FreeCooldown) return std::nullopt;
  // The stored count is valid only for its stored UTC day; on another day it reads as 0.
  const std::int32_t paidToday = _storage->PaidRefreshDayUtc() == nowUtc.Date() ? _storage->PaidRefreshesToday() : 0;
  // With default 100, step 50, maximum 180 and two paid today, 200 is capped to 180. The sum is
  // 64-bit to avoid overflow.
  const std::int64_t price = std::int64_t{refresh.PriceDefaultUsd} + std::int64_t{refresh.PriceStepUsd} * paidToday;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::min<std::int64_t>(price, refresh.PriceMaxUsd),
                                                            INT32_MIN, INT32_MAX));
}

bool PvpRefreshController::TryRefresh() {
  // PaidPrice also returns empty without data, which would be taken for a free refresh below.
  if (!_params->HasData()) return false;
  const engine::DateTime now = TimeManager::UtcNow();
  const std::optional<std::int32_t> price = PaidPrice(now);
  if (!price) {
    _storage->SetLastFreeRefreshUtc(now);
  } else {
    const CurrencyContainer cost = CurrencyContainer::USD(*price);
    if (!Economy::CanBuy(cost)) return false;
    auto info = std::make_shared<BuyItemInfo>();
    info->purchaseItemID = "PvpRefresh";
    info->From = "Pvp";
    info->MechanicName = EMechanicName::PvpEvent;
    info->MechanicDetail = EMechanicDetail::PvpEvent;
    Economy::Buy(cost, info);
    const bool sameDay = _storage->PaidRefreshDayUtc() == now.Date();
    _storage->SetPaidRefreshesToday(sameDay ? _storage->PaidRefreshesToday() + 1 : 1);
    _storage->SetPaidRefreshDayUtc(now.Date());
  }
  _onRefreshGranted.Raise();
  return true;
}
