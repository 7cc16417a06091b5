/*
 * Sells the contents of a piggy bank through the store and pays them out once the store confirms.
 * TryPurchasePiggyBank runs every check that can refuse the sale, marks the offer as in flight and
 * hands the store a record built on the spot. The answer arrives in OnPurchase, which releases the
 * offer, claims the reward, marks the record claimed and then tells listeners. Between the two
 * calls only the offer id, the currency and the caller's callback are kept; amount and row are
 * read afresh.
 */
#include "features/offers/piggybank/PiggyBankPurchaseController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/EItemType.h"
#include "core/ItemRewardFactory.h"
#include "core/playevents/ShopData.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "features/offers/piggybank/IPiggyBankDataProvider.h"
#include "features/offers/piggybank/IPiggyBankDiscountController.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/shop/IProductsManager.h"
#include "platform/AnalyticsMechanics.h"

PiggyBankPurchaseController::PiggyBankPurchaseController(std::shared_ptr<IPiggyBankDataProvider> dataProvider,
                                                         std::shared_ptr<IPiggyBankStorage> storage,
                                                         std::shared_ptr<IPiggyBankDiscountController> discount,
                                                         engine::di::Lazy<IRewardController> rewards,
                                                         engine::di::Lazy<IProductsManager> products)
    : _dataProvider(std::move(dataProvider)),
      _storage(std::move(storage)),
      _discount(std::move(discount)),
      _rewards(std::move(rewards)),
      _products(std::move(products)) {}

// The store may hold its callback longer than this object lives. The callback keeps only a weak
// pointer to the flag, so it can tell that the controller is gone before touching it.
PiggyBankPurchaseController::~PiggyBankPurchaseController() { *_alive = false; }

// Each refusal returns without calling onPurchaseSuccess, so a caller can't tell a refused
// purchase from one that failed in the store.
void PiggyBankPurchaseController::TryPurchasePiggyBank(const std::string& offerId,
                                                       std::function<void()> onPurchaseSuccess) {
  const PiggyBankData* found = nullptr;
  if (offerId.empty() || !_dataProvider->TryGetPiggyBankDataByOfferId(offerId, found)) return;
  const PiggyBankData& row = *found;
  if (_storage->WasClaimed(offerId)) return;
  // A second tap before the store has answered would buy the same piggy bank twice.
  if (IsPurchaseInFlight(offerId)) return;
  if (_storage->GetAccumulatedAmount(offerId) < row.Milestone1) return;
  // Asking may switch the discount on right now, in which case this very purchase already goes
  // through at the discount product.
  const std::optional<std::string> sku = _discount->GetActiveSku(&row, offerId);
  if (!sku || sku->empty()) return;
  // The currency is settled before the store is asked, because OnPurchase pays in it; an unknown
  // one must stop the sale before the player is charged.
  if (row.Currency.empty()) return;
  EItemType currency = EItemType::None;
  if (!engine::Enum::TryParse(row.Currency, currency, true)) {
    engine::Log::Warning("[PiggyBankPurchaseController]: Unknown piggy bank currency '" + row.Currency + "'.");
    return;
  }
  ShopData record;
  // Sales under the discount product get an id of their own: offer "bank1" becomes
  // "bank1_Discount" when the chosen product is its DiscountSku, and stays "bank1" otherwise.
  record.ID = !row.DiscountSku.empty() && *sku == row.DiscountSku ? offerId + DiscountSuffix : offerId;
  record.Sku = *sku;
  record.ProductCurrency = EItemType::IAP;
  record.PriceCurrency = EItemType::IAP;
  // The quantities stay at zero because the record doesn't describe the payout; OnPurchase works
  // that out and claims it.
  record.ProductQuantity = 0;
  record.PriceQuantity = 0;
  record.ConsumeQuantity = 0;
  record.RepeatTime = 0;
  record.Enabled = false;
  record.RewardModifier = 0;
  const auto products = _products.Value();
  if (!products) return;

  ProductPurchaseArgs args;
  std::weak_ptr<bool> alive = _alive;
  const int currencyValue = static_cast<int>(currency);
  // The id, currency and callback are captured by value, since the arguments of this call may be
  // gone when the store answers.
  args.OnPurchase = [this, alive, offerId, currencyValue, onPurchaseSuccess](bool success) {
    const auto live = alive.lock();
    if (!live || !*live) return;
    OnPurchase(success, offerId, currencyValue, onPurchaseSuccess);
  };
  args.PurchaseFrom = PurchaseFrom;
  args.PurchaseSection = PurchaseFrom;
  args.WindowId = WindowId;
  args.MechanicName = static_cast<std::int32_t>(EMechanicName::IAP);
  args.MechanicDetail = static_cast<std::int32_t>(EMechanicDetail::Offers);
  args.PurchaseDiscount = 0;
  // Marked before the store is called. If the answer came within the call, marking afterwards
  // would put the offer back in the set after OnPurchase had removed it, blocking further
  // purchases.
  _inFlight.insert(offerId);
  products->TryPurchase(record, args);
}

void PiggyBankPurchaseController::OnPurchase(bool success, const std::string& offerId, int currency,
                                             const std::function<void()>& onSuccess) {
  // Released on failure too, so the player can try again.
  _inFlight.erase(offerId);
  if (!success || _storage->WasClaimed(offerId)) return;
  // Gains that came in while the store answered are in the record; they are paid too.
  int amount = _storage->GetAccumulatedAmount(offerId);
  const PiggyBankData* row = nullptr;
  // Caps the payout at the second milestone: with Milestone2 at 1000, a record of 1300 pays 1000
  // and one of 700 pays 700. If the row can't be found, the recorded amount is paid as it is.
  if (_dataProvider->TryGetPiggyBankDataByOfferId(offerId, row)) amount = std::min(amount, row->Milestone2);
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::IAP;
  args.MechanicDetail = EMechanicDetail::Offers;
  args.ObjectName = "PiggyBank_" + offerId;
  if (const auto rewards = _rewards.Value())
    rewards->Claim(ItemRewardFactory::CreateCurrency(static_cast<EItemType>(currency), amount), args, nullptr, false);
  // Marked before the event and the callback, so listeners that query the storage already see the
  // offer as claimed.
  _storage->SetClaimed(offerId);
  _onPurchasedSuccess.Raise(offerId, amount);
  if (onSuccess) onSuccess();
}
