#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/EItemType.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/IPiggyBankAccumulatorController.h"
#include "startup/foundation/Initializables.h"


class IHudState;
class IPiggyBankAvailabilityProvider;
class IPiggyBankDataProvider;
class IPiggyBankStorage;
class IPlayerDataStorageController;

// Fills the current piggy bank with its share of every gain of its currency that is neither bought nor
// paid for by an ad, up to its second milestone, and announces the milestones a gain crosses.
class PiggyBankAccumulatorController final : public IPiggyBankAccumulatorController,
                                             public IInitializable,
                                             public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IPiggyBankAvailabilityProvider>, IPiggyBankStorage,
                                  IPiggyBankDataProvider, engine::di::Lazy<IPlayerDataStorageController>,
                                  engine::di::Lazy<IHudState>>;
  using Interfaces = engine::di::Implements<IPiggyBankAccumulatorController, IInitializable, engine::IDisposable>;

  PiggyBankAccumulatorController(engine::di::Lazy<IPiggyBankAvailabilityProvider> availability,
                                 std::shared_ptr<IPiggyBankStorage> storage,
                                 std::shared_ptr<IPiggyBankDataProvider> dataProvider,
                                 engine::di::Lazy<IPlayerDataStorageController> playerData,
                                 engine::di::Lazy<IHudState> hudState);
  ~PiggyBankAccumulatorController() override;

  engine::rx::Observable<engine::rx::Unit> OnMilestone1Reached() const override {
    return _onMilestone1Reached.AsObservable();
  }
  engine::rx::Observable<engine::rx::Unit> OnMilestone2Reached() const override {
    return _onMilestone2Reached.AsObservable();
  }
  bool IsFirstMilestoneReached() const override;
  bool IsLastMilestoneReached() const override;
  std::int32_t GetMilestoneState(std::string_view offerId) const override;
  void Initialize() override;
  void Dispose() override;

  // The handler of Economy::OnCurrencyAdded.
  void OnCurrencyAdded(EItemType type, std::int32_t amount, const CurrencyOpArgs& args);
  // Whether a gain comes from a purchase or an ad, which never fill a piggy bank.
  static bool IsPurchaseOrAd(const CurrencyOpArgs* args);
  // floor(coef × amount) in single precision.
  static std::int32_t Share(float coef, std::int32_t amount);
  // The save-pass step: follows the gains while a current piggy bank exists.
  void SyncSubscription();

 private:
  engine::Task<> WaitForGameAsync();
  void SubscribeToCurrency();
  void UnsubscribeFromCurrency();

  engine::di::Lazy<IPiggyBankAvailabilityProvider> _availability;
  std::shared_ptr<IPiggyBankStorage> _storage;
  std::shared_ptr<IPiggyBankDataProvider> _dataProvider;
  // Only the running game has save passes; reading the milestones needs none.
  engine::di::Lazy<IPlayerDataStorageController> _playerData;
  engine::di::Lazy<IHudState> _hudState;
  mutable engine::rx::Subject<engine::rx::Unit> _onMilestone1Reached;
  mutable engine::rx::Subject<engine::rx::Unit> _onMilestone2Reached;
  engine::rx::Disposable _saveSubscription;
  engine::SubscriptionToken _currencyToken = 0;
  engine::CancellationTokenSource _cts;
  bool _subscribed = false;
  bool _started = false;
  bool _disposed = false;
};
