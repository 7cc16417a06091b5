/*
 * Answers whether a piggy bank is current, handing out its row through an out-parameter, and
 * offers a stream that signals when the feature turns on. The signal carries no data, so a
 * listener that needs the row asks IsFeatureAvailable for it. PiggyBankDiscountController and the
 * console commands use that same query to find the offer they act on. The HUD state is held
 * through Lazy, which puts off fetching it until its value is asked for.
 */
#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "startup/foundation/Initializables.h"

// Forward declarations are enough here, because the header only names these types inside smart
// pointers, Lazy and the Deps list.
class IHudState;
class IPiggyBankDataProvider;
class IPlayerDataStorageController;
class IUniversalConditionsController;

// Picks the current piggy bank and, once the game is ready, announces after each save pass when the
// feature has turned available since the pass before.
class PiggyBankAvailabilityProvider final : public IPiggyBankAvailabilityProvider,
                                            public IInitializable,
                                            public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPiggyBankDataProvider, IUniversalConditionsController, IPlayerDataStorageController,
                                  engine::di::Lazy<IHudState>>;
  using Interfaces = engine::di::Implements<IPiggyBankAvailabilityProvider, IInitializable, engine::IDisposable>;

  PiggyBankAvailabilityProvider(std::shared_ptr<IPiggyBankDataProvider> dataProvider,
                                std::shared_ptr<IUniversalConditionsController> conditions,
                                std::shared_ptr<IPlayerDataStorageController> playerData,
                                engine::di::Lazy<IHudState> hudState);
  ~PiggyBankAvailabilityProvider() override;

  engine::rx::Observable<engine::rx::Unit> OnFeatureBecomeAvailable() const override {
    return _onFeatureBecomeAvailable.AsObservable();
  }
  // Callers read `row` only after a true answer; they start it at null and dereference it without
  // another check.
  bool IsFeatureAvailable(const PiggyBankData*& row) override;
  void Initialize() override;
  void Dispose() override;

  // The save-pass step: the new availability, announced when it has just turned on.
  void OnGameSaved();

 private:
  engine::Task<> WaitForGameAsync();

  std::shared_ptr<IPiggyBankDataProvider> _dataProvider;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IPlayerDataStorageController> _playerData;
  engine::di::Lazy<IHudState> _hudState;
  // Mutable because OnFeatureBecomeAvailable is const and still has to reach the subject to hand
  // out its stream.
  mutable engine::rx::Subject<engine::rx::Unit> _onFeatureBecomeAvailable;
  engine::rx::Disposable _saveSubscription;
  engine::CancellationTokenSource _cts;
  bool _knownAvailable = false;
  bool _initialized = false;
  bool _started = false;
  bool _disposed = false;
};
