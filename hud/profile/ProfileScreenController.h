/*
 * Declares the controller through which the rest of the game reaches the profile screen, and the
 * interfaces it is bound to. Its dependencies are optional, so any of them may be null, and
 * without a view provider no view is ever loaded. The view pointer, the ready flag and the two
 * events are the state that its asynchronous methods share.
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
#include "ui/screens/IProfileScreenController.h"

class IHudState;
class IRemoteAssetsManager;
class IViewProvider;
class ProfileScreen;

// Loads the profile screen once the game is up and the profile's content is there, keeps it hidden for the
// app's life and opens it on demand; ready for good once the view exists.
class ProfileScreenController final : public IProfileScreenController,
                                      public IReadinessSource,
                                      public IInitializable,
                                      public std::enable_shared_from_this<ProfileScreenController> {
 public:
  using Interfaces = engine::di::Implements<IProfileScreenController, IReadinessSource, IInitializable>;
  using Inject =
      engine::di::Deps<engine::di::Optional<IViewProvider>, engine::di::Optional<IRemoteAssetsManager>,
                       engine::di::Optional<IHudState>>;
  // The content group that the preload waits for.
  static constexpr const char* ProfileLabel = "feature_profile";

  ProfileScreenController(std::shared_ptr<IViewProvider> viewProvider,
                          std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                          std::shared_ptr<IHudState> hudState);
  ~ProfileScreenController() override;

  // Starts the preload and returns.
  void Initialize() override;
  bool IsVisible() const override;
  bool IsReady() const override { return _isReady; }
  engine::Event<>& OnReadyChanged() override { return _onReadyChanged; }
  engine::Event<const ScreenEvent&>& OnEvent() override { return _onEvent; }
  engine::Task<> ShowAsync() override;
  void Hide() override;
  void Draw() override;
  void DrawPremium() override;

  // Null until a load has finished; the caller gets no ownership.
  ProfileScreen* View() const { return _view.get(); }

 private:
  static engine::Task<> PreloadAsync(std::weak_ptr<ProfileScreenController> weak,
                                     engine::CancellationToken token);
  // Gives the stored view or loads it; the result is null if there is no provider or the load
  // brings nothing.
  engine::Task<ProfileScreen*> EnsureViewAsync();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IHudState> _hudState;
  // Set once, by the first load to finish, and then reused for each opening.
  engine::Ref<ProfileScreen> _view;
  // Goes from false to true and never back.
  bool _isReady = false;
  engine::Event<> _onReadyChanged;
  engine::Event<const ScreenEvent&> _onEvent;
  // Its token ends the preload's wait when the controller is destroyed.
  engine::CancellationTokenSource _lifetime;
};
