#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"
#include "ui/ReadinessSource.h"
#include "worldmap/IGlobalMapController.h"

class GlobalMapUI;
class IHudState;
class IRemoteAssetsManager;
class IViewProvider;

// Loads the world-map screen once the game is up and its content group is there, and says when it is
// ready: the HUD's map button and the area completion screen open the map only then. A view that cannot be
// loaded is tried again after a growing real-time pause until one comes; once ready it stays ready.
class GlobalMapController final : public IGlobalMapController,
                                  public IReadinessSource,
                                  public IInitializable,
                                  public std::enable_shared_from_this<GlobalMapController> {
 public:
  using Interfaces = engine::di::Implements<IGlobalMapController, IReadinessSource, IInitializable>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                                  engine::di::Optional<IHudState>>;
  static constexpr const char* GlobalMapLabel = "feature_globalMap";

  GlobalMapController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                      std::shared_ptr<IHudState> hudState);
  ~GlobalMapController() override;

  // Starts the preload and returns.
  void Initialize() override;
  bool IsReady() const override { return _isReady; }
  engine::Event<>& OnReadyChanged() override { return _onReadyChanged; }
  GlobalMapUI* View() const { return _view.get(); }

 private:
  static engine::Task<> PreloadAsync(std::weak_ptr<GlobalMapController> weak, engine::CancellationToken token);
  engine::Task<GlobalMapUI*> LoadViewAsync();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IHudState> _hudState;
  engine::Ref<GlobalMapUI> _view;
  bool _isReady = false;
  engine::Event<> _onReadyChanged;
  engine::CancellationTokenSource _lifetime;
};
