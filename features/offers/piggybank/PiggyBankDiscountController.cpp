/*
 * Decides which store product a piggy bank sells under and turns its discount on the first time
 * the condition holds. Initialize starts a wait for the game and its content, and only after that
 * does each save pass check the current offer. That check and direct callers share GetActiveSku,
 * which both answers and activates. The activated flag lives in the storage, so the switch
 * outlasts this object, and nothing here turns it off.
 */
#include "features/offers/piggybank/PiggyBankDiscountController.h"

#include <functional>
#include <string>
#include <utility>

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "config/IUniversalConditionsController.h"
#include "engine/task/Task.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"

PiggyBankDiscountController::PiggyBankDiscountController(std::shared_ptr<IPiggyBankStorage> storage,
                                                         std::shared_ptr<IPiggyBankAvailabilityProvider> availability,
                                                         std::shared_ptr<IUniversalConditionsController> conditions,
                                                         std::shared_ptr<IPlayerDataStorageController> playerData,
                                                         engine::di::Lazy<IHudState> hudState)
    : _storage(std::move(storage)),
      _availability(std::move(availability)),
      _conditions(std::move(conditions)),
      _playerData(std::move(playerData)),
      _hudState(std::move(hudState)) {}

PiggyBankDiscountController::~PiggyBankDiscountController() { Dispose(); }

// Has a side effect: asking for the product can activate the discount. A null row gives no
// product, and an empty offer id gives the regular one, since there is no record to keep a flag
// in.
std::optional<std::string> PiggyBankDiscountController::GetActiveSku(const PiggyBankData* row,
                                                                     const std::string& offerId) {
  if (!row) return std::nullopt;
  if (offerId.empty()) return row->Sku;
  // An activated offer skips the condition altogether, so the discount stays on even when the
  // condition stops holding.
  if (!_storage->IsDiscountActivated(offerId)) {
    if (row->DiscountConditionId.empty() || !_conditions->IsConditionSatisfied(row->DiscountConditionId))
      return row->Sku;
    // Stored before it is announced, so a subscriber that calls GetActiveSku again finds the flag
    // set and doesn't trigger a second announcement.
    _storage->SetDiscountActivated(offerId);
    _onDiscountFirstActivated.OnNext(offerId);
  }
  // A discount without a product of its own still counts as activated but sells under the regular
  // Sku.
  return row->DiscountSku.empty() ? row->Sku : row->DiscountSku;
}

void PiggyBankDiscountController::Initialize() {
  // Keeps a repeated Initialize from starting a second wait, and a disposed controller from
  // starting one at all.
  if (_started || _disposed) return;
  _started = true;
  WaitForGameAsync().Forget();
}

engine::Task<> PiggyBankDiscountController::WaitForGameAsync() {
  std::function<bool()> standing = [this] { return !_disposed; };
  engine::Task<bool> ready =
      WaitForGameAndContentAsync(_hudState.Value(), nullptr, std::string(), std::move(standing), _cts.Token());
  if (!co_await ready) co_return;
  // Dispose may have run while this was suspended; subscribing now would bring a finished
  // controller back to work.
  if (_disposed) co_return;
  piggy_bank::EndSubscription(_saveSubscription);
  _saveSubscription = _playerData->OnGameSaved().Subscribe([this] { OnGameSaved(); });
}

void PiggyBankDiscountController::OnGameSaved() {
  if (_disposed) return;
  const PiggyBankData* row = nullptr;
  // A claimed piggy bank is left out, or its discount could still activate and leave a sale popup
  // owed for something already bought.
  if (!_availability->IsFeatureAvailable(row) || _storage->WasClaimed(row->OfferID)) return;
  // Called for the activation alone; the product it returns is not needed here.
  GetActiveSku(row, row->OfferID);
}

// Runs from the owner and again from the destructor, so the flag makes the second call do nothing.
// It is set before the cancel, so the wait's `standing` test and OnGameSaved already see the
// controller as finished.
void PiggyBankDiscountController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _cts.Cancel();
  piggy_bank::EndSubscription(_saveSubscription);
  _onDiscountFirstActivated.Dispose();
}
