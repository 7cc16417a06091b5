#pragma once

#include <memory>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/offers/piggybank/ui/IPiggyBankUiController.h"
#include "startup/foundation/Initializables.h"

class IDemandLoader;
class IHudState;
class IPiggyBankAccumulatorController;
class IPiggyBankAvailabilityProvider;
class IPiggyBankDiscountController;
class IPiggyBankPurchaseController;
class IPiggyBankStorage;
class IPiggyBankWidgetController;
class IPlayerDataStorageController;
class IPopupQueueController;
class IViewProvider;
class PiggyBankHudUiView;
class PiggyBankView;

// Ties the piggy bank to the HUD and the popup queue: keeps its widget shown while a current, unbought
// piggy bank exists, turns the milestones and the first discount into auto-show requests, opens the screen
// from the widget or the queue and routes its buy button to the purchase.
class PiggyBankUiController final : public IPiggyBankUiController,
                                    public IInitializable,
                                    public engine::IDisposable {
 public:
  static constexpr const char* PiggyBankLabel = "feature_piggybank";
  static constexpr const char* MonetizationLabel = "feature_monetization";
  static constexpr const char* FeatureId = "PiggyBank";
  static constexpr const char* ManualMechanicDetail = "manual";

  using Inject = engine::di::Deps<IPiggyBankAvailabilityProvider, IPiggyBankStorage, IPiggyBankAccumulatorController,
                                  IPiggyBankDiscountController, IPiggyBankPurchaseController,
                                  IPlayerDataStorageController, IViewProvider, IPiggyBankWidgetController,
                                  engine::di::Lazy<engine::di::Optional<IPopupQueueController>>, IDemandLoader,
                                  engine::di::Lazy<IHudState>>;
  using Interfaces = engine::di::Implements<IPiggyBankUiController, IInitializable, engine::IDisposable>;

  PiggyBankUiController(std::shared_ptr<IPiggyBankAvailabilityProvider> availability,
                        std::shared_ptr<IPiggyBankStorage> storage,
                        std::shared_ptr<IPiggyBankAccumulatorController> accumulator,
                        std::shared_ptr<IPiggyBankDiscountController> discount,
                        std::shared_ptr<IPiggyBankPurchaseController> purchase,
                        std::shared_ptr<IPlayerDataStorageController> playerData,
                        std::shared_ptr<IViewProvider> viewProvider,
                        std::shared_ptr<IPiggyBankWidgetController> widget,
                        engine::di::Lazy<engine::di::Optional<IPopupQueueController>> popupQueue,
                        std::shared_ptr<IDemandLoader> demandLoader, engine::di::Lazy<IHudState> hudState);
  ~PiggyBankUiController() override;

  engine::rx::Observable<PiggyBankPopupShowArgs> OnPopupShowRequested() const override {
    return _onPopupShowRequested.AsObservable();
  }
  engine::Task<bool> TryShowFromPopupQueue(std::string mechanicDetail, EAutoShowType autoShowType) override;
  void Initialize() override;
  void Dispose() override;

  // The widget was tapped.
  void OpenPiggyBankScreen();
  // The same opening without the availability test.
  void ShowFromWidget();
  void OnBuyButtonClicked(const std::string& offerId);
  void OnMilestone1Reached();
  void OnMilestone2Reached();
  void OnDiscountFirstActivated(const std::string& offerId);
  // The step run after each save pass.
  void OnGameSaved();

  // The loaded screen, null before, for the tests.
  PiggyBankView* Screen() const { return _view.get(); }

 private:
  engine::Task<> StartAsync();
  engine::Task<bool> SetupPiggyBankHudWhenAvailableAsync();
  engine::Task<> SetupHudAndOwedSaleAsync();
  void TryRequestOwedSalePopup();
  // The widget's icon for the bank's milestones.
  void ShowMilestoneIcon(PiggyBankHudUiView& view);
  void RequestAutoShow(const std::string& type);
  void RemovePendingAutoShows();
  engine::Task<bool> TryShow(std::string mechanicDetail);
  engine::Task<> OpenStepAsync(std::weak_ptr<bool> alive, std::shared_ptr<bool> shown, std::string offerId,
                               std::string mechanicDetail);
  engine::Task<PiggyBankView*> EnsureViewAsync();

  std::shared_ptr<IPiggyBankAvailabilityProvider> _availability;
  std::shared_ptr<IPiggyBankStorage> _storage;
  std::shared_ptr<IPiggyBankAccumulatorController> _accumulator;
  std::shared_ptr<IPiggyBankDiscountController> _discount;
  std::shared_ptr<IPiggyBankPurchaseController> _purchase;
  std::shared_ptr<IPlayerDataStorageController> _playerData;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IPiggyBankWidgetController> _widget;
  engine::di::Lazy<engine::di::Optional<IPopupQueueController>> _popupQueue;
  std::shared_ptr<IDemandLoader> _demandLoader;
  engine::di::Lazy<IHudState> _hudState;

  engine::Ref<PiggyBankView> _view;
  engine::rx::Disposable _openSubscription;
  engine::rx::Disposable _saveSubscription;
  engine::rx::Disposable _milestone1Subscription;
  engine::rx::Disposable _milestone2Subscription;
  engine::rx::Disposable _discountSubscription;
  engine::rx::Disposable _buySubscription;
  mutable engine::rx::Subject<PiggyBankPopupShowArgs> _onPopupShowRequested;
  engine::CancellationTokenSource _cts;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _started = false;
  bool _disposed = false;
  // The HUD's subscriptions are made: a later save with the widget placed only shows it, sets its icon
  // and checks the owed sale, without a set-up of its own.
  bool _hudSetUp = false;
};
