/*
 * Tells subscriptions from other products by the price type the shop data gives.
 */
#include "app/PurchaseTypeCheckerAdapter.h"

#include <utility>

#include "core/EItemType.h"
#include "features/shop/IShopDataProvider.h"

PurchaseTypeCheckerAdapter::PurchaseTypeCheckerAdapter(std::shared_ptr<IShopDataProvider> shop)
    : _shop(std::move(shop)) {}

bool PurchaseTypeCheckerAdapter::IsSubscription(const std::string& productId) const {
  // The shop is an optional dependency: without it no product counts as a subscription.
  if (productId.empty() || !_shop) return false;
  EItemType priceType{};
  return _shop->TryGetItemPriceType(productId, priceType) && priceType == EItemType::Subscription;
}
