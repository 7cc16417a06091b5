/*
 * Declares the service that chooses between the regular and the discount product and announces the
 * first activation by offer id. It rests on two sources: the storage remembers whether the
 * discount is on, and the conditions controller says whether it may turn on. Initialize has to run
 * for the save-pass check to start, yet GetActiveSku works without it. PiggyBankPurchaseController
 * asks for the product at the moment of sale, so a purchase can itself switch the discount on.
 */
#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/piggybank/IPiggyBankDiscountController.h"
#include "startup/foundation/Initializables.h"

class IHudState;
class IPiggyBankAvailabilityProvider;
class IPiggyBankStorage;
class IPlayerDataStorageController;
class IUniversalConditionsController;

// Switches a piggy bank's discount on the first time its condition holds (asked at every save pass, at a
// screen refresh and at a purchase) and answers the product to sell.
class PiggyBankDiscountController final : public IPiggyBankDiscountController,
                                          public IInitializable,
                                          public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPiggyBankStorage, IPiggyBankAvailabilityProvider, IUniversalConditionsController,
                                  IPlayerDataStorageController, engine::di::Lazy<IHudState>>;
  using Interfaces = engine::di::Implements<IPiggyBankDiscountController, IInitializable, engine::IDisposable>;

  PiggyBankDiscountController(std::shared_ptr<IPiggyBankStorage> storage,
                              std::shared_ptr<IPiggyBankAvailabilityProvider> availability,
                              std::shared_ptr<IUniversalConditionsController> conditions,
                              std::shared_ptr<IPlayerDataStorageController> playerData,
                              engine::di::Lazy<IHudState> hudState);
  ~PiggyBankDiscountController() override;

  // Sends the offer id once per activation. An offer whose discount was already stored as on sends
  // nothing, so a late subscriber has to read the storage.
  engine::rx::Observable<std::string> OnDiscountFirstActivated() const override {
    return _onDiscountFirstActivated.AsObservable();
  }
  // Not const, because it may write the activation to the storage. Nullopt comes back only for a
  // null row; the product itself may still be an empty string if the row has none.
  std::optional<std::string> GetActiveSku(const PiggyBankData* row, const std::string& offerId) override;
  void Initialize() override;
  void Dispose() override;

  // The save-pass check of the current, unbought piggy bank.
  void OnGameSaved();

 private:
  engine::Task<> WaitForGameAsync();

  std::shared_ptr<IPiggyBankStorage> _storage;
  std::shared_ptr<IPiggyBankAvailabilityProvider> _availability;
  std::shared_ptr<IUniversalConditionsController> _conditions;
  std::shared_ptr<IPlayerDataStorageController> _playerData;
  engine::di::Lazy<IHudState> _hudState;
  mutable engine::rx::Subject<std::string> _onDiscountFirstActivated;
  // Empty until the game is ready, since the subscription is made after the wait.
  engine::rx::Disposable _saveSubscription;
  // Cancelled by Dispose to end a wait that is still running.
  engine::CancellationTokenSource _cts;
  bool _started = false;
  bool _disposed = false;
};
