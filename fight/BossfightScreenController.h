#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "fight/IBossfightScreenController.h"
#include "startup/foundation/Initializables.h"
#include "ui/ReadinessSource.h"

class BossfightScreenViews;
class IHudState;
class IRemoteAssetsManager;
class IViewProvider;

// Loads the boss offer screen once the game is up and the boss content group is there, and says when it is
// ready: the HUD gates its boss button and widget on it. The view is loaded once and kept; readiness is
// raised once and stays.
class BossfightScreenController final : public IBossfightScreenController,
                                        public IReadinessSource,
                                        public IInitializable,
                                        public std::enable_shared_from_this<BossfightScreenController> {
 public:
  static constexpr const char* BossLabel = "feature_boss";

  using Interfaces = engine::di::Implements<IBossfightScreenController, IReadinessSource, IInitializable>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                                  engine::di::Optional<IHudState>>;

  BossfightScreenController(std::shared_ptr<IViewProvider> viewProvider,
                            std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                            std::shared_ptr<IHudState> hudState);
  ~BossfightScreenController() override;

  // Starts the preload and returns.
  void Initialize() override;
  bool IsVisible() const override;
  engine::Task<> OpenAsync() override;
  void Hide() override;
  bool IsReady() const override { return _readiness.IsReady(); }
  engine::Event<>& OnReadyChanged() override { return _readiness.OnReadyChanged(); }

 private:
  static engine::Task<> PreloadAsync(std::weak_ptr<BossfightScreenController> weak, engine::CancellationToken token);
  static engine::Task<BossfightScreenViews*> EnsureViewAsync(std::weak_ptr<BossfightScreenController> weak);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IHudState> _hudState;
  ReadinessFlag _readiness;
  engine::Ref<BossfightScreenViews> _view;
  engine::CancellationTokenSource _lifetime;
};
