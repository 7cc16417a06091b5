#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "ui/IViewProvider.h"
#include "startup/foundation/IPlatformController.h"
#include "ui/IHudState.h"
#include "economy/presentation/IRewardPopupController.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"
#include "ui/popupqueue/IAutoShowController.h"


// The old season's pass rewards in the popup queue: available each time the pass finds a season change,
// shown by handing the rewards out in the reward popup and waiting until it is closed.
//
// The queue is the way they are meant to arrive, but a missing or disabled queue row would leave them
// pending for ever: when the queue has not shown them 60 s after the HUD shows the board with them
// pending, or when the pass screen opens first, the controller runs the same show itself. The pass hands
// the rewards out once per season change, so a second show answers false at once.
class BpPreviousSeasonRewardsAutoShowController final : public IAutoShowController, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IDromakPassController, IRewardPopupController, engine::di::Lazy<IHudState>,
                                  engine::di::Lazy<IPlatformController>, engine::di::Lazy<IViewProvider>>;
  using Interfaces = engine::di::Implements<IAutoShowController, IConfigRequiredInitializer, engine::IDisposable>;

  static constexpr const char* ID = "BpPreviousSeasonRewards";
  // How long the reward popup may take to open before the show counts as done.
  static constexpr double PopupOpenWaitSeconds = 5;
  // How long the rewards may stay pending on the board before the controller shows them itself.
  static constexpr double QueueGraceSeconds = 60;

  BpPreviousSeasonRewardsAutoShowController(std::shared_ptr<IDromakPassController> controller,
                                            std::shared_ptr<IRewardPopupController> rewardPopup,
                                            engine::di::Lazy<IHudState> hud, engine::di::Lazy<IPlatformController> platform,
                                            engine::di::Lazy<IViewProvider> viewProvider);
  ~BpPreviousSeasonRewardsAutoShowController() override;

  std::string FeatureId() const override { return ID; }
  std::string Type() const override { return {}; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  // False at once when nothing is pending; true once the reward popup has been closed, or when it did
  // not open within PopupOpenWaitSeconds.
  engine::Task<bool> ShowAutoAsync() override;
  // Starts watching for rewards the queue leaves pending.
  void Initialize() override;
  void Dispose() override;

 private:
  struct Watch;
  static engine::Task<> WatchAsync(std::shared_ptr<Watch> watch, engine::CancellationToken token);
  bool IsPassScreenOpen() const;

  std::shared_ptr<IDromakPassController> _controller;
  std::shared_ptr<IRewardPopupController> _rewardPopup;
  engine::di::Lazy<IHudState> _hud;
  engine::di::Lazy<IPlatformController> _platform;
  engine::di::Lazy<IViewProvider> _viewProvider;
  engine::SubscriptionToken _availableToken = 0;
  std::unique_ptr<engine::CancellationTokenSource> _watchCts;
  std::shared_ptr<Watch> _watch;
  bool _disposed = false;
  engine::Event<const std::string&> _onBecameAvailable;
};
