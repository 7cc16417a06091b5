/*
 * Runs a pass purchase through the products manager and applies what was bought. Initialize must
 * come before a purchase is applied, since unlocking and notifying silently do nothing without the
 * controller and callback it stores.
 */
#include "features/passes/pvppass/PvpPassPurchaseStrategies.h"

#include <utility>

#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/AnalyticsMechanics.h"

void PvpPassPurchaseStrategyBase::Initialize(std::shared_ptr<IBattlePassController> battlePassController,
                                             std::function<void()> onPurchaseApplied) {
  _battlePassController = std::move(battlePassController);
  _onPurchaseApplied = std::move(onPurchaseApplied);
}

engine::Task<bool> PvpPassPurchaseStrategyBase::TryPurchaseAsync(ShopData shopData,
                                                                 std::function<void(bool)> onPurchased) {
  engine::TaskCompletionSource<bool> completion;
  ProductPurchaseArgs args;
  // The order matters: the caller's callback hears the outcome first, then the purchase is
  // applied, and only then does the awaited task finish, so whoever awaits it finds the line
  // already unlocked. A failed purchase finishes the task with false and applies nothing.
  args.OnPurchase = [this, completion, onPurchased = std::move(onPurchased)](bool outcome) {
    if (onPurchased) onPurchased(outcome);
    if (outcome) ApplyPurchase();
    completion.TrySetResult(outcome);
  };
  args.PurchaseFrom = _purchaseFrom;
  args.WindowId = "pvp_pass";
  args.PurchaseSection = "SpecialOffers";
  args.PurchaseDiscount = 0;
  args.MechanicDetail = static_cast<std::int32_t>(EMechanicDetail::PvpEvent);
  _productsManager.Value()->TryPurchase(shopData, args);
  engine::Task<bool> outcome = completion.Task();
  co_return co_await outcome;
}

void PvpPassPurchaseStrategyBase::UnlockPremiumLine() {
  if (_battlePassController && !_battlePassController->IsLineUnlocked(PremiumLine))
    _battlePassController->UnlockLine(PremiumLine);
}

void PvpPassPurchaseStrategyBase::NotifyApplied() {
  if (_onPurchaseApplied) _onPurchaseApplied();
}

void PvpPassLinePurchaseStrategy::ApplyPurchase() {
  UnlockPremiumLine();
  NotifyApplied();
}

// For an owner of the regular pass the line is already open, so only the flag and points are new.
// Applying it again just notifies.
void PvpPassPlusPurchaseStrategy::ApplyPurchase() {
  UnlockPremiumLine();
  if (!_storage->HasPassPlus()) {
    _storage->SetHasPassPlus(true);
    if (_eventParams->HasData() && _eventParams->Pass()->PremiumPlusStartCurrency > 0)
      _points->Add(_eventParams->Pass()->PremiumPlusStartCurrency);
  }
  NotifyApplied();
}
