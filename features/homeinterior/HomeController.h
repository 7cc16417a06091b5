#pragma once

#include <functional>
#include <memory>

#include "content/IDistrictContentContext.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/homeinterior/IHomeController.h"
#include "startup/foundation/Initializables.h"
#include "ui/ReadinessSource.h"

class HomeView;
class IFeatureUnloadScheduler;
class IHudState;
class IRemoteAssetsManager;
class IViewProvider;
class InteriorManager;

// The service behind the home's screens. Once the game is up and the home's content group is there it loads
// the home's view bundle and the current room's furniture pictures, and is ready; it shows the home HUD while
// the main HUD is in its Home state, and lets the bundle and the pictures go UnloadDelaySeconds after the home
// was left, unless the home or one of its screens is open again by then.
class HomeController final : public IHomeController,
                             public IReadinessSource,
                             public IInitializable,
                             public std::enable_shared_from_this<HomeController> {
 public:
  static constexpr const char* HomeLabel = "feature_home";
  static constexpr float UnloadDelaySeconds = 20;
  static constexpr const char* PurgeReason = "home_teardown";

  using Interfaces = engine::di::Implements<IHomeController, IReadinessSource, IInitializable>;
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                                  engine::di::Optional<IFeatureUnloadScheduler>, engine::di::Optional<IHudState>,
                                  engine::di::Optional<IDistrictContentContext>>;

  HomeController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                 std::shared_ptr<IFeatureUnloadScheduler> unloadScheduler, std::shared_ptr<IHudState> hudState,
                 std::shared_ptr<IDistrictContentContext> purge = nullptr);
  ~HomeController() override;

  // Starts the preload and returns.
  void Initialize() override;
  bool IsReady() const override { return _isReady; }
  engine::Event<>& OnReadyChanged() override { return _onReadyChanged; }

  engine::Task<> ShowAsync() override;
  void Hide() override;
  void Draw() override;
  void StartTutorial(std::function<void()> callback) override;
  void SetInteractable(bool value) override;
  void ShowDrawers(bool value) override;
  void OpenFurniture(const FurnitureWindowData& data) override;
  void DrawHomeScreen(InteriorRoom* room) override;
  void UpdateHomeScreen(InteriorRoom* room) override;
  bool IsHomeScreenVisible() const override;

  HomeView* View() const { return _view.get(); }
  bool Visible() const { return _visible; }
  // Lets the bundle go unless the home is in use, which puts it off by another UnloadDelaySeconds.
  void Teardown();

 private:
  static engine::Task<> PreloadAsync(std::weak_ptr<HomeController> weak, engine::CancellationToken token);
  static engine::Task<> PreloadCurrentRoomImagesAsync(std::weak_ptr<HomeController> weak,
                                                      engine::CancellationToken token);
  engine::Task<HomeView*> EnsureLoadedAsync();
  void ScheduleTeardown();
  void SetReady(bool ready);
  static InteriorManager* HomeInterior();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssets;
  std::shared_ptr<IFeatureUnloadScheduler> _unloadScheduler;
  std::shared_ptr<IHudState> _hudState;
  std::shared_ptr<IDistrictContentContext> _purge;
  engine::Ref<HomeView> _view;
  bool _inited = false;
  bool _visible = false;
  bool _isReady = false;
  engine::Event<> _onReadyChanged;
  engine::CancellationTokenSource _lifetime;
};
