#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "player/IPlayerTimeTrackingController.h"
#include "startup/foundation/IAppLifecycleEvents.h"
#include "startup/foundation/Initializables.h"

// Hands the app's focus changes, pauses and quit to the play-time tracking; resuming does nothing. Without
// the app's lifecycle object (a container without the bootstrap scene) it hands nothing.
class AppTimeTrackingLifecycleController final : public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IPlayerTimeTrackingController, engine::di::Optional<IAppLifecycleEvents>>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  AppTimeTrackingLifecycleController(std::shared_ptr<IPlayerTimeTrackingController> timeTracking,
                                     std::shared_ptr<IAppLifecycleEvents> appLifecycleEvents);
  ~AppTimeTrackingLifecycleController() override;

  void Initialize() override;
  void Dispose() override;

 private:
  std::shared_ptr<IPlayerTimeTrackingController> _timeTracking;
  std::shared_ptr<IAppLifecycleEvents> _appLifecycleEvents;
  // The app object is a scene object the container only points at: it may go before this controller.
  engine::Ref<engine::Object> _appLifecycleObject;
  engine::SubscriptionToken _focusToken = 0;
  engine::SubscriptionToken _pauseToken = 0;
  engine::SubscriptionToken _exitToken = 0;
};
