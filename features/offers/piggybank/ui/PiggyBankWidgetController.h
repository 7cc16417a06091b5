/*
 * Keeps the state behind one HUD widget that is loaded on demand: the placed view, the shared load
 * and the subscriptions. Initialize connects the purchase event, a successful ShowAsync fills in
 * the view, and Dispose, which the destructor also runs, releases them.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/offers/piggybank/ui/IPiggyBankWidgetController.h"
#include "startup/foundation/Initializables.h"

class IPiggyBankPurchaseController;
class IViewProvider;
class IWidgetSlotsController;

// Loads the piggy bank's widget once (every caller during a load shares it), places it in the slot
// "PiggyBank" and shows or hides it; a purchase hides it.
class PiggyBankWidgetController final : public IPiggyBankWidgetController,
                                        public IInitializable,
                                        public engine::IDisposable {
 public:
  static constexpr const char* SlotId = "PiggyBank";

  using Inject = engine::di::Deps<IWidgetSlotsController, IViewProvider, IPiggyBankPurchaseController>;
  using Interfaces = engine::di::Implements<IPiggyBankWidgetController, IInitializable, engine::IDisposable>;

  PiggyBankWidgetController(std::shared_ptr<IWidgetSlotsController> slots, std::shared_ptr<IViewProvider> viewProvider,
                            std::shared_ptr<IPiggyBankPurchaseController> purchase);
  ~PiggyBankWidgetController() override;

  // Null until a load has placed the view, and null again after Dispose.
  PiggyBankHudUiView* ActiveView() const override { return _activeView.get(); }
  engine::rx::Observable<engine::rx::Unit> OnOpenRequested() const override {
    return _onOpenRequested.AsObservable();
  }
  engine::Task<PiggyBankHudUiView*> ShowAsync() override;
  PiggyBankHudUiView* ShowPlaced() override;
  void Hide() override;
  void Initialize() override;
  void Dispose() override;

  // How many loads have started, for the tests.
  int LoadsStarted() const { return _loadsStarted; }

 private:
  // Static, with a weak flag beside the raw pointer, because the coroutine can still be waiting
  // when the controller is destroyed; self may be used only while alive has not expired.
  static engine::Task<PiggyBankHudUiView*> LoadAsync(std::weak_ptr<bool> alive, PiggyBankWidgetController* self);

  std::shared_ptr<IWidgetSlotsController> _slots;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IPiggyBankPurchaseController> _purchase;
  mutable engine::rx::Subject<engine::rx::Unit> _onOpenRequested;
  engine::Ref<PiggyBankHudUiView> _activeView;
  // Empty when no load has started or the last one gave nothing; a load that succeeded stays
  // stored until Dispose.
  std::optional<engine::Task<PiggyBankHudUiView*>> _pendingLoad;
  engine::rx::Disposable _viewSubscription;
  // Zero stands for no subscription.
  engine::SubscriptionToken _purchaseToken = 0;
  // Weak copies of this flag expire when the controller is destroyed, not when it is disposed, so
  // a load has to check _disposed as well.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  int _loadsStarted = 0;
  bool _disposed = false;
};
