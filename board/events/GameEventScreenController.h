#pragma once

#include <memory>

#include "board/events/GameEventScreen.h"
#include "board/events/IGameEventScreenController.h"
#include "content/IDemandLoader.h"
#include "content/IFeatureUnloadScheduler.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "ui/IViewProvider.h"

// Opens the board event screen from the event feature's content, loaded on demand; once the screen has
// been closed for UnloadDelaySeconds of real time the view and the content are let go, and a reopen before
// that keeps them.
class GameEventScreenController final : public IGameEventScreenController,
                                        public std::enable_shared_from_this<GameEventScreenController> {
 public:
  static constexpr const char* GameEventsLabel = "feature_event";
  static constexpr float UnloadDelaySeconds = 20;

  using Inject =
      engine::di::Deps<IViewProvider, IDemandLoader, IRemoteAssetsManager, IFeatureUnloadScheduler>;
  using Interfaces = engine::di::Implements<IGameEventScreenController>;

  GameEventScreenController(std::shared_ptr<IViewProvider> viewProvider,
                            std::shared_ptr<IDemandLoader> demandLoader,
                            std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                            std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler);
  ~GameEventScreenController() override;

  bool IsVisible() const override;
  engine::Task<> OpenAsync(std::shared_ptr<GameEventWindowData> data) override;
  void Hide() override;

 private:
  static engine::Task<> OpenLoaded(std::shared_ptr<GameEventScreenController> self,
                                   std::shared_ptr<GameEventWindowData> data);
  void ScheduleUnload();
  void Teardown();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IFeatureUnloadScheduler> _unloadScheduler;
  engine::Ref<GameEventScreen> _view;
};
