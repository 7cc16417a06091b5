/*
 * Tracks purchase limits by combining a shop row's configured limit with its saved count. The two
 * count checks treat a row without a save as untouched, WithdrawItem creates that save on the
 * first purchase, and ResetLimits refills it. Changes are made on a local copy and take effect
 * once SetShopItemData writes it back.
 */
#include "features/shop/ShopItemLimitsController.h"

#include <utility>

#include <fmt/format.h>

#include "core/TimeManager.h"
#include "engine/Log.h"

ShopItemLimitsController::ShopItemLimitsController(std::shared_ptr<IShopDataProvider> shopDataProvider,
                                                   std::shared_ptr<IShopStorage> shopStorage)
    : _shopDataProvider(std::move(shopDataProvider)), _shopStorage(std::move(shopStorage)) {}

std::int32_t ShopItemLimitsController::GetShopItemLeftAmount(const std::string& id) {
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(id, row, false)) return 0;
  ShopItemSaveData save;
  return _shopStorage->TryGetShopItemData(id, save) ? save.ProductsLeft : row.PurchaseLimit;
}

bool ShopItemLimitsController::IsAnyItemLimits(const std::string& id) {
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(id, row, false)) return true;
  // A limit of 0 or below means unlimited, so the saved count is ignored even when it has gone
  // negative.
  if (row.PurchaseLimit <= 0) return false;
  ShopItemSaveData save;
  if (!_shopStorage->TryGetShopItemData(id, save)) return false;
  if (save.ProductsLeft >= 1) return false;
  engine::Log::Info("[ShopItemLimitsController]: Can't purchase product: " + id + "." +
                    fmt::format(" Limit reached: {0}", save.ProductsLeft));
  return true;
}

void ShopItemLimitsController::WithdrawItem(const std::string& id) {
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(id, row, false)) return;
  ShopItemSaveData save;
  if (!_shopStorage->TryGetShopItemData(id, save)) {
    save = ShopItemSaveData();
    save.Id = id;
    save.ProductsLeft = row.PurchaseLimit;
  }
  save.ProductsLeft -= 1;
  // Exactly 0 marks the purchase that uses up the limit: with a limit of 2 the count goes 2, 1, 0
  // and the cooldown starts at the second purchase. A row with limit 0 goes to -1 and below, so it
  // gets no date.
  if (save.ProductsLeft == 0)
    save.PurchaseLimitResetDate = TimeManager::UtcNow() + engine::TimeSpan::FromSeconds(row.PurchaseCooldown);
  _shopStorage->SetShopItemData(id, save);
}

bool ShopItemLimitsController::TryGetPurchaseCooldownDateTime(const std::string& id, engine::DateTime& date) {
  ShopItemSaveData save;
  if (_shopStorage->TryGetShopItemData(id, save)) {
    date = save.PurchaseLimitResetDate;
    return true;
  }
  engine::Log::Error("ShopItemLimitsController: Can't get limit cooldown date for product: " + id);
  date = engine::DateTime();
  return false;
}

void ShopItemLimitsController::ResetLimits(const std::string& id) {
  ShopItemData row;
  if (!_shopDataProvider->TryGetItemData(id, row, false)) return;
  ShopItemSaveData save;
  if (!_shopStorage->TryGetShopItemData(id, save)) {
    engine::Log::Error("[ShopItemLimitsController]: Can't reset limit for product: " + id);
    return;
  }
  // The reset date and the paid prices are written back as they were read.
  save.ProductsLeft = row.PurchaseLimit;
  _shopStorage->SetShopItemData(id, save);
}
