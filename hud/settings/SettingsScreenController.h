/*
 * Declares the controller that stands between the rest of the game and the settings screen. Other
 * code reaches it through three interfaces: one shows and hides the screen, one reports readiness,
 * one starts the preload. The view is held in _view, with EnsureViewAsync as the way to get it.
 * Inject lists its dependencies in the order of the constructor's parameters, so the two have to
 * change together.
 */
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"
#include "ui/ReadinessSource.h"
#include "ui/screens/ISettingsScreenController.h"

class IHudState;
class IRemoteAssetsManager;
class IViewProvider;

namespace Settings {

class SettingsScreen;

// Loads the settings screen once the game is up and its content is there, keeps it hidden for the app's
// life and opens it on demand; ready for good once the view exists.
class SettingsScreenController final : public ISettingsScreenController,
                                       public IReadinessSource,
                                       public IInitializable,
                                       public std::enable_shared_from_this<SettingsScreenController> {
 public:
  using Interfaces = engine::di::Implements<ISettingsScreenController, IReadinessSource, IInitializable>;
  using Inject =
      engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                       engine::di::Optional<IHudState>>;
  static constexpr const char* SettingsLabel = "feature_settings";

  SettingsScreenController(std::shared_ptr<IViewProvider> viewProvider,
                           std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                           std::shared_ptr<IHudState> hudState);
  ~SettingsScreenController() override;

  // Starts the preload and returns.
  void Initialize() override;
  bool IsVisible() const override;
  bool IsReady() const override { return _isReady; }
  // The event carries no value, so a listener reads IsReady() to learn the state.
  engine::Event<>& OnReadyChanged() override { return _onReadyChanged; }
  engine::Task<> ShowAsync() override;
  void Hide() override;

  // Hands out what _view refers to now and starts no load, so a caller has to expect null before
  // the view exists.
  SettingsScreen* View() const { return _view.get(); }

 private:
  // Static and given a weak pointer, as a strong one held by the running task would keep the
  // controller alive until the preload ended.
  static engine::Task<> PreloadAsync(std::weak_ptr<SettingsScreenController> weak, engine::CancellationToken token);
  engine::Task<SettingsScreen*> EnsureViewAsync();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IHudState> _hudState;
  engine::Ref<SettingsScreen> _view;
  bool _isReady = false;
  engine::Event<> _onReadyChanged;
  engine::CancellationTokenSource _lifetime;
};

}  // namespace Settings
