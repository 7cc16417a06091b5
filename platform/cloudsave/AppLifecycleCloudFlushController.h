#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "platform/IGameLoadState.h"
#include "platform/cloudsave/AppLifecycleNotifier.h"
#include "playerdata/ICloudSyncController.h"
#include "startup/foundation/Initializables.h"

// Uploads the player data to the cloud copy at once when the app goes to the background or quits, once the
// game is running. The quit waits, a bounded time, until the cloud sync has nothing left to send. Its
// notifier lives on a hidden object kept across scene loads.
class AppLifecycleCloudFlushController final : public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* NotifierObjectName = "AppLifecycleNotifier";

  using Inject = engine::di::Deps<ICloudSyncController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  // Real seconds the quit waits for the cloud sync before it goes on without it.
  static constexpr double QuitWaitSeconds = 5.0;

  AppLifecycleCloudFlushController(std::shared_ptr<ICloudSyncController> cloudSyncController,
                                   std::shared_ptr<IGameLoadState> gameLoadState,
                                   double quitWaitSeconds = QuitWaitSeconds);
  ~AppLifecycleCloudFlushController() override;

  void Initialize() override;
  void Dispose() override;

 private:
  void Flush();
  // The quit's flush: the quit waits for it and for the upload it found under way.
  void FlushBeforeQuit();

  std::shared_ptr<ICloudSyncController> cloudSyncController;
  std::shared_ptr<IGameLoadState> gameLoadState;
  engine::Ref<AppLifecycleNotifier> notifier;
  double quitWaitSeconds;
};
