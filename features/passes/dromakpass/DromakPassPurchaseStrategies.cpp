/*
 * Runs a pass purchase through the shop and, on success, applies the grant step of the strategy at
 * hand. Initialize must come first, since a grant without a pass controller does nothing. The
 * regular grant opens a line; the pass plus grant also credits BPexp, sets the premium and pass
 * plus flags and reports progress.
 */
#include "features/passes/dromakpass/DromakPassPurchaseStrategies.h"

#include "economy/currency/Economy.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/AnalyticsMechanics.h"

void DromakPassPurchaseStrategyBase::Initialize(std::shared_ptr<IBattlePassController> battlePassController,
                                                const std::string& battlePassId,
                                                std::function<void(bool)> setHasPremiumPass,
                                                std::function<void()> onProgressChanged) {
  _battlePassController = std::move(battlePassController);
  _battlePassId = battlePassId;
  _setHasPremiumPass = std::move(setHasPremiumPass);
  _onProgressChanged = std::move(onProgressChanged);
}

engine::Task<bool> DromakPassPurchaseStrategyBase::TryPurchaseAsync(ShopData shopData,
                                                                    std::function<void(bool)> onPurchased) {
  engine::TaskCompletionSource<bool> completion;
  ProductPurchaseArgs args;
  // The caller's callback runs first, on failure too, then the grant, and the task completes last,
  // so whoever awaits it resumes after Grant has returned.
  args.OnPurchase = [this, completion, onPurchased](bool outcome) {
    if (onPurchased) onPurchased(outcome);
    if (outcome) Grant();
    completion.TrySetResult(outcome);
  };
  args.PurchaseFrom = "DromakPassScreenView";
  args.WindowId = "dromak_pass";
  args.PurchaseSection = "SpecialOffers";
  args.PurchaseDiscount = 0;
  args.MechanicDetail = static_cast<std::int32_t>(EMechanicDetail::DromakPass);
  _productsManager.Value()->TryPurchase(shopData, args);
  engine::Task<bool> outcome = completion.Task();
  co_return co_await outcome;
}

void RegularPassPurchaseStrategy::Grant() {
  if (_battlePassController) _battlePassController->UnlockLine(PREMIUM_LINE);
}

void PassPlusGrantStrategy::Grant() {
  if (!_battlePassController) return;
  if (!_battlePassController->IsLineUnlocked(PREMIUM_LINE)) _battlePassController->UnlockLine(PREMIUM_LINE);
  const std::int32_t bonus = _dataProvider.Value()->GetPassPlusExpBonus();
  // A bonus of 0 or less credits nothing, yet the flags below are still set.
  if (bonus > 0) {
    CurrencyOpArgs args;
    args.MechanicName = EMechanicName::CalendarBonus;
    args.MechanicDetail = EMechanicDetail::DromakPass;
    args.ObjectName = _objectName;
    Economy::Add(CurrencyContainer::BPexp(bonus), args);
  }
  if (_setHasPremiumPass) _setHasPremiumPass(true);
  _storage.Value()->SetHasPassPlus(true);
  // Told last, so a listener reacts only after pass plus has been marked.
  if (_onProgressChanged) _onProgressChanged();
}
