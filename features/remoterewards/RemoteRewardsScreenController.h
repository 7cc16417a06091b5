/*
 * Declares the gift screen's controller as a service that the container builds, initializes and
 * disposes. Its coroutines are static and take the controller as a weak or shared pointer, so a
 * shared_ptr must own it before Initialize, Open or GetReward is called. Two flags carry state
 * between the calls: one marks a claim in flight, the other stops the opening steps and new claims
 * after Dispose.
 */
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/remoterewards/IRemoteRewardsScreenController.h"
#include "features/remoterewards/RemoteRewardsScreenView.h"
#include "startup/foundation/Initializables.h"

class IDemandLoader;
class IHudState;
class ILootboxDataProvider;
class IPremiumAdminGrant;
class IRemoteRewardsController;
class IRewardController;
class ITutorialController;
class IViewProvider;

// Shows the gift screen once a start, on the first board without a tutorial, when the backend's gift is
// waiting then. Its get-reward records the gift as granted, grants the premium time of subscription
// rewards, then the rewards with their popup, claims them on the backend and only then hides the screen.
class RemoteRewardsScreenController final : public IRemoteRewardsScreenController,
                                            public IInitializable,
                                            public engine::IDisposable,
                                            public std::enable_shared_from_this<RemoteRewardsScreenController> {
 public:
  // Handed to the demand loader together with the opening step.
  static constexpr const char* OffersLabel = "feature_offers";

  using Inject = engine::di::Deps<IRemoteRewardsController, IViewProvider, IDemandLoader,
                                  engine::di::Lazy<IRewardController>, ITutorialController,
                                  engine::di::Lazy<ILootboxDataProvider>, engine::di::Lazy<IPremiumAdminGrant>,
                                  IHudState>;
  using Interfaces = engine::di::Implements<IRemoteRewardsScreenController, IInitializable, engine::IDisposable>;

  // The parameters match the entries of Inject one by one, in order; change both together.
  RemoteRewardsScreenController(std::shared_ptr<IRemoteRewardsController> remoteRewardsController,
                                std::shared_ptr<IViewProvider> viewProvider,
                                std::shared_ptr<IDemandLoader> demandLoader,
                                engine::di::Lazy<IRewardController> rewardController,
                                std::shared_ptr<ITutorialController> tutorialController,
                                engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                                engine::di::Lazy<IPremiumAdminGrant> premiumAdminGrant,
                                std::shared_ptr<IHudState> hudState);

  // Returns before the screen is up, as the load and the showing run in a task of their own.
  void Open() override;
  // Does nothing during a claim, after Dispose or when no ids are waiting.
  void GetReward() override;
  void Close() override;
  void Initialize() override;
  void Dispose() override;

  // The screen once loaded, or null.
  RemoteRewardsScreenView* ScreenView() const { return _screenView.get(); }
  bool IsClaiming() const { return _isClaiming; }

 private:
  using Weak = std::weak_ptr<RemoteRewardsScreenController>;

  // The steps that take a Weak must lock it again after a wait and stop when that fails or the
  // controller is disposed.
  static engine::Task<> StartAsync(Weak weak);
  static engine::Task<> OpenStep(Weak weak);
  static engine::Task<RemoteRewardsScreenView*> EnsureView(Weak weak);
  // Takes ownership instead, so that a started grant reaches its claim even if the other owners
  // let go.
  static engine::Task<> GetRewardAsync(std::shared_ptr<RemoteRewardsScreenController> self);

  std::shared_ptr<IRemoteRewardsController> _remoteRewardsController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  // Null until the first load succeeds, then kept for later openings.
  engine::Ref<RemoteRewardsScreenView> _screenView;
  // The lazy dependencies are resolved in the get-reward run, not at construction.
  engine::di::Lazy<IRewardController> _rewardController;
  std::shared_ptr<ITutorialController> _tutorialController;
  engine::di::Lazy<ILootboxDataProvider> _lootboxDataProvider;
  engine::di::Lazy<IPremiumAdminGrant> _premiumAdminGrant;
  std::shared_ptr<IHudState> _hudState;
  // Both tokens are valid only while _screenView is set, which Dispose checks first.
  engine::SubscriptionToken _getRewardToken{};
  engine::SubscriptionToken _closeToken{};
  bool _isClaiming = false;
  bool _disposed = false;
};
