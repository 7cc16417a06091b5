/*
 * Sells products through the payment channel and reports the order to the callback. StartPurchase
 * launches RunPurchase, which refuses what cannot be sold, awaits the channel and fills in the
 * result only for an accepted payment. A successful order is left unconfirmed here, because
 * ProductsManager confirms it after granting the goods.
 */
#include "features/shop/PurchaseStrategy_StorePrice.h"

#include <utility>

#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/IUserDialogs.h"

PurchaseStrategy_StorePrice::PurchaseStrategy_StorePrice(std::shared_ptr<sdk::store::IPaymentChannel> channel,
                                                         bool sandboxAllowed)
    : _channel(std::move(channel)), _sandboxAllowed(sandboxAllowed) {}

void PurchaseStrategy_StorePrice::StartPurchase(const ShopData& info, Callback callback,
                                                EMechanicDetail mechanicInfo, const std::string& windowId) {
  PurchaseStrategy::StartPurchase(info, callback, mechanicInfo, windowId);
  RunPurchase(info, std::move(callback)).Forget();
}

engine::Task<> PurchaseStrategy_StorePrice::RunPurchase(ShopData info, Callback callback) {
  PurchaseStrategyResult result;
  result.product = info;
  // The local copy keeps the channel alive across the co_await, whatever happens to this strategy
  // meanwhile.
  const auto channel = _channel;
  // Each refusal hands back a result with the product alone; success is set in one place, after an
  // accepted payment.
  if (!channel || info.Sku.empty()) {
    engine::Log::Error("[PurchaseStrategy_StorePrice] '" + info.ID +
                       (channel ? "' has no store product." : "' cannot be bought: no payment channel."));
    if (callback) callback(result);
    co_return;
  }
  if (channel->IsSimulated() && !_sandboxAllowed) {
    // A store that only simulates payments can sell nothing where test orders do not count: the player
    // hears so, and no order is made.
    engine::Log::Info("[PurchaseStrategy_StorePrice] " + info.Sku +
                      " is not offered to the store: purchases are not available in this build.");
    auto* locator = ServiceLocator::Instance();
    const auto dialogs = locator ? locator->Get<IUserDialogs>() : nullptr;
    const auto localization = locator ? locator->Get<ILocalization>() : nullptr;
    // The message is skipped when a service is missing, but the callback still answers, so the
    // caller is not left waiting.
    if (dialogs && localization) dialogs->Message(localization->Get(UnavailableKey));
    if (callback) callback(result);
    co_return;
  }
  // IAP and Subscription products share this strategy; the price type alone decides which kind the
  // channel is asked for.
  const auto kind = info.PriceCurrency == EItemType::Subscription ? sdk::store::ProductKind::Subscription
                                                                  : sdk::store::ProductKind::Consumable;
  engine::Task<sdk::store::PurchaseResult> purchase = channel->PurchaseAsync(info.Sku, kind);
  const sdk::store::PurchaseResult paid = co_await purchase;
  // Any status but Purchased ends here, and the channel's error text joins the log when there is
  // one.
  if (paid.Status != sdk::store::PurchaseStatus::Purchased) {
    engine::Log::Warning("[PurchaseStrategy_StorePrice] " + info.Sku + " not bought: " +
                         sdk::store::PurchaseStatusName(paid.Status) + (paid.Error.empty() ? "" : " (" + paid.Error + ")"));
  } else if (paid.IsSandbox && !_sandboxAllowed) {
    engine::Log::Error("[PurchaseStrategy_StorePrice] The test order " + paid.OrderId + " of " + info.Sku +
                       " does not count in this build.");
    // Refused for good: finished, so that the store does not restore it at the next start.
    channel->ConfirmPurchase(paid.TransactionId.empty() ? paid.OrderId : paid.TransactionId);
  } else {
    // Confirming at this point would finish the order before its goods exist, and a stop in
    // between could no longer be made good by a restore.
    result.success = true;
    result.TransactionId = paid.TransactionId;
    result.OrderId = paid.OrderId;
    result.Revenue = paid.Revenue;
    result.ISO = paid.IsoCurrency;
    result.IsSandbox = paid.IsSandbox;
  }
  if (callback) callback(result);
}
