/*
 * Picks the current piggy bank from the table and announces the moment one becomes available.
 * IsFeatureAvailable works out the answer at each call and needs no Initialize; only the
 * announcement does. For that, Initialize waits for the game, notes the present state and then
 * compares it with a new answer at each save pass.
 */
#include "features/offers/piggybank/PiggyBankAvailabilityProvider.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "features/offers/piggybank/PiggyBankSubscriptions.h"
#include "config/IUniversalConditionsController.h"
#include "engine/task/Task.h"
#include "features/offers/piggybank/IPiggyBankDataProvider.h"
#include "playerdata/IPlayerDataStorageController.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"

PiggyBankAvailabilityProvider::PiggyBankAvailabilityProvider(
    std::shared_ptr<IPiggyBankDataProvider> dataProvider, std::shared_ptr<IUniversalConditionsController> conditions,
    std::shared_ptr<IPlayerDataStorageController> playerData, engine::di::Lazy<IHudState> hudState)
    : _dataProvider(std::move(dataProvider)),
      _conditions(std::move(conditions)),
      _playerData(std::move(playerData)),
      _hudState(std::move(hudState)) {}

PiggyBankAvailabilityProvider::~PiggyBankAvailabilityProvider() { Dispose(); }

bool PiggyBankAvailabilityProvider::IsFeatureAvailable(const PiggyBankData*& row) {
  row = nullptr;
  const std::vector<PiggyBankData>* rows = nullptr;
  if (!_dataProvider->TryGetPiggyBankData(rows)) return false;
  for (const PiggyBankData& candidate : *rows) {
    // A row without a condition id is never current. If the first row fails and the next two hold,
    // the second row wins.
    if (candidate.OpenConditionId.empty() || !_conditions->IsConditionSatisfied(candidate.OpenConditionId)) continue;
    // Points into the provider's own rows, so the loop must go by reference; a copy would leave
    // the caller a dangling pointer.
    row = &candidate;
    return true;
  }
  return false;
}

void PiggyBankAvailabilityProvider::Initialize() {
  if (_started || _disposed) return;
  _started = true;
  WaitForGameAsync().Forget();
}

engine::Task<> PiggyBankAvailabilityProvider::WaitForGameAsync() {
  std::function<bool()> standing = [this] { return !_disposed; };
  engine::Task<bool> ready =
      WaitForGameAndContentAsync(_hudState.Value(), nullptr, std::string(), std::move(standing), _cts.Token());
  if (!co_await ready) co_return;
  if (_disposed || _initialized) co_return;
  _initialized = true;
  const PiggyBankData* row = nullptr;
  // Noted before subscribing, so a bank already open at the start is not announced as new.
  _knownAvailable = IsFeatureAvailable(row);
  _saveSubscription = _playerData->OnGameSaved().Subscribe([this] { OnGameSaved(); });
}

void PiggyBankAvailabilityProvider::OnGameSaved() {
  if (_disposed) return;
  const PiggyBankData* row = nullptr;
  const bool available = IsFeatureAvailable(row);
  // The new state is stored before publishing. Starting from false, passes that see true, true,
  // false, true publish at the first and the fourth.
  const bool wasAvailable = std::exchange(_knownAvailable, available);
  if (!wasAvailable && available) _onFeatureBecomeAvailable.OnNext();
}

void PiggyBankAvailabilityProvider::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _cts.Cancel();
  piggy_bank::EndSubscription(_saveSubscription);
  _onFeatureBecomeAvailable.Dispose();
}
