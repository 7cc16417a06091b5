/*
 * Turns currency gains into piggy bank savings and tells listeners when a milestone is crossed.
 * Initialize waits for the game to be ready, then each save pass calls SyncSubscription, which
 * follows or leaves Economy's event depending on whether a bank is current. Each gain passes the
 * filters of OnCurrencyAdded, is reduced by Share and goes to the storage, which holds the
 * amounts; the milestone queries read them back from there. Dispose ends all of this for good.
 */
#include "features/offers/piggybank/PiggyBankAccumulatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <functional>
#include <utility>

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "engine/task/Task.h"
#include "features/offers/piggybank/EMilestoneState.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/IPiggyBankDataProvider.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"

namespace {

// Folds only A to Z, so other bytes must match exactly: "iap_pack" contains "IAP".
bool ContainsIgnoringCase(const std::string& text, std::string_view word) {
  const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  const auto found = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                 [&](char a, char b) { return lower(a) == lower(b); });
  return found != text.end();
}

}  // namespace

PiggyBankAccumulatorController::PiggyBankAccumulatorController(
    engine::di::Lazy<IPiggyBankAvailabilityProvider> availability, std::shared_ptr<IPiggyBankStorage> storage,
    std::shared_ptr<IPiggyBankDataProvider> dataProvider, engine::di::Lazy<IPlayerDataStorageController> playerData,
    engine::di::Lazy<IHudState> hudState)
    : _availability(std::move(availability)),
      _storage(std::move(storage)),
      _dataProvider(std::move(dataProvider)),
      _playerData(std::move(playerData)),
      _hudState(std::move(hudState)) {}

PiggyBankAccumulatorController::~PiggyBankAccumulatorController() { Dispose(); }

bool PiggyBankAccumulatorController::IsFirstMilestoneReached() const {
  const PiggyBankData* row = nullptr;
  const auto availability = _availability.Value();
  if (!availability || !availability->IsFeatureAvailable(row)) return false;
  return _storage->GetAccumulatedAmount(row->OfferID) >= row->Milestone1;
}

bool PiggyBankAccumulatorController::IsLastMilestoneReached() const {
  const PiggyBankData* row = nullptr;
  const auto availability = _availability.Value();
  if (!availability || !availability->IsFeatureAvailable(row)) return false;
  return _storage->GetAccumulatedAmount(row->OfferID) >= row->Milestone2;
}

// Looks the row up by id, so it also answers for a bank that is not current. The higher milestone
// is tested first: with milestones 100 and 250, an amount of 99 is GoingToMilestone1, 100 is
// GoingToMilestone2 and 250 is CompletedPiggyBank.
std::int32_t PiggyBankAccumulatorController::GetMilestoneState(std::string_view offerId) const {
  const PiggyBankData* row = nullptr;
  if (offerId.empty() || !_dataProvider->TryGetPiggyBankDataByOfferId(offerId, row))
    return static_cast<std::int32_t>(EMilestoneState::GoingToMilestone1);
  const int amount = _storage->GetAccumulatedAmount(offerId);
  if (amount >= row->Milestone2) return static_cast<std::int32_t>(EMilestoneState::CompletedPiggyBank);
  if (amount >= row->Milestone1) return static_cast<std::int32_t>(EMilestoneState::GoingToMilestone2);
  return static_cast<std::int32_t>(EMilestoneState::GoingToMilestone1);
}

bool PiggyBankAccumulatorController::IsPurchaseOrAd(const CurrencyOpArgs* args) {
  if (!args) return false;
  switch (args->MechanicName) {
    case EMechanicName::Shop:
    case EMechanicName::IAP:
    case EMechanicName::IAPSubscription:
    case EMechanicName::Ad:
      return true;
    default:
      break;
  }
  // The mechanic did not decide, so the source text does; without a text the gain counts as an
  // ordinary one.
  if (!args->From || args->From->empty()) return false;
  return ContainsIgnoringCase(*args->From, "Shop") || ContainsIgnoringCase(*args->From, "IAP");
}

std::int32_t PiggyBankAccumulatorController::Share(float coef, std::int32_t amount) {
  // Single precision throughout: the product is rounded to a float before it is floored.
  const float product = coef * static_cast<float>(amount);
  // The rounding can lift a result to the next whole number: 0.7f is slightly below 0.7, yet 0.7f
  // × 10 rounds to 7.0f and gives 7, where the exact product would floor to 6.
  const float floored = std::floor(product);
  // Written as a negation so that NaN, which fails every ordered comparison, also ends in 0. Both
  // range tests must precede the cast, which is undefined for values an int32 cannot hold.
  if (!(floored > -2147483648.0f)) return 0;
  if (floored >= 2147483647.0f) return INT32_MAX;
  return static_cast<std::int32_t>(floored);
}

void PiggyBankAccumulatorController::OnCurrencyAdded(EItemType type, std::int32_t amount,
                                                     const CurrencyOpArgs& args) {
  if (_disposed || amount < 1) return;
  const PiggyBankData* current = nullptr;
  const auto availability = _availability.Value();
  if (!availability || !availability->IsFeatureAvailable(current) || current->Currency.empty()) return;
  const PiggyBankData& row = *current;
  if (engine::Enum::ToString(type) != row.Currency) return;
  // A claimed row can still be the current one, so the claim has to be tested here.
  if (_storage->WasClaimed(row.OfferID)) return;
  const int before = _storage->GetAccumulatedAmount(row.OfferID);
  if (before >= row.Milestone2) return;
  if (IsPurchaseOrAd(&args)) return;
  const std::int32_t gain = Share(row.CurrencyCoef, amount);
  if (gain < 1) return;
  // Cuts the gain to the room left, in 64 bits so the subtraction cannot overflow. With milestones
  // 100 and 250, 90 saved and a gain of 200, `add` is 160 and `after` is 250, so both milestones
  // are announced.
  const int add = std::min<long long>(gain, static_cast<long long>(row.Milestone2) - before);
  const int after = static_cast<int>(std::min<long long>(static_cast<long long>(before) + add, row.Milestone2));
  _storage->AddAccumulatedAmount(row.OfferID, add, row.Currency);
  // Announced after the amount is stored, so a listener that asks for the state sees the new one.
  // The strict test on `before` keeps a later gain from announcing the same milestone again.
  if (before < row.Milestone1 && row.Milestone1 <= after) _onMilestone1Reached.OnNext();
  if (before < row.Milestone2 && row.Milestone2 <= after) _onMilestone2Reached.OnNext();
}

void PiggyBankAccumulatorController::Initialize() {
  if (_started || _disposed) return;
  _started = true;
  WaitForGameAsync().Forget();
}

engine::Task<> PiggyBankAccumulatorController::WaitForGameAsync() {
  std::function<bool()> standing = [this] { return !_disposed; };
  engine::Task<bool> ready =
      WaitForGameAndContentAsync(_hudState.Value(), nullptr, std::string(), std::move(standing), _cts.Token());
  if (!co_await ready) co_return;
  // Dispose does its work once, so a subscription made after it would never be ended.
  if (_disposed) co_return;
  piggy_bank::EndSubscription(_saveSubscription);
  _saveSubscription = _playerData.Value()->OnGameSaved().Subscribe([this] { SyncSubscription(); });
  // Without this call, gains before the first save pass would be missed.
  SyncSubscription();
}

void PiggyBankAccumulatorController::SyncSubscription() {
  if (_disposed) return;
  const PiggyBankData* row = nullptr;
  const auto availability = _availability.Value();
  if (availability && availability->IsFeatureAvailable(row))
    SubscribeToCurrency();
  else
    UnsubscribeFromCurrency();
}

// The handler holds a bare `this`, so it must leave the event before the object dies; the
// destructor sees to that through Dispose. The flag keeps repeated save passes from adding a
// second handler, which would count each gain twice.
void PiggyBankAccumulatorController::SubscribeToCurrency() {
  if (_subscribed) return;
  _subscribed = true;
  _currencyToken = Economy::OnCurrencyAdded.Subscribe(
      [this](EItemType type, std::int32_t amount, const CurrencyOpArgs& args) { OnCurrencyAdded(type, amount, args); });
}

void PiggyBankAccumulatorController::UnsubscribeFromCurrency() {
  if (!_subscribed) return;
  _subscribed = false;
  Economy::OnCurrencyAdded.Unsubscribe(_currencyToken);
  _currencyToken = 0;
}

void PiggyBankAccumulatorController::Dispose() {
  if (_disposed) return;
  // Set first, so that the wait's `standing` check and the handlers already see the end while the
  // rest is torn down.
  _disposed = true;
  _cts.Cancel();
  piggy_bank::EndSubscription(_saveSubscription);
  UnsubscribeFromCurrency();
  _onMilestone1Reached.Dispose();
  _onMilestone2Reached.Dispose();
}
