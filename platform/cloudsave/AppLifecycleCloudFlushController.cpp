/*
 * Starts a cloud upload when the app is paused or quits. Initialize puts a notifier component on a
 * hidden object and subscribes to its two events. Pausing starts a flush and leaves it running,
 * while quitting also holds the quit until the flush and the sync are done or the time runs out.
 * Neither does anything before the game is ready. Dispose undoes the subscriptions and destroys
 * the object.
 */
#include "platform/cloudsave/AppLifecycleCloudFlushController.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"

AppLifecycleCloudFlushController::AppLifecycleCloudFlushController(
    std::shared_ptr<ICloudSyncController> cloudSyncController, std::shared_ptr<IGameLoadState> gameLoadState,
    double quitWaitSeconds)
    : cloudSyncController(std::move(cloudSyncController)),
      gameLoadState(std::move(gameLoadState)),
      quitWaitSeconds(quitWaitSeconds) {}

// The notifier's events were given a plain pointer to this controller, so they must be let go
// before it dies.
AppLifecycleCloudFlushController::~AppLifecycleCloudFlushController() { Dispose(); }

void AppLifecycleCloudFlushController::Initialize() {
  // A second call would otherwise create a second notifier, and each pause would flush twice.
  if (notifier) return;
  auto& holder = engine::GameObject::Create(NotifierObjectName);
  holder.hideFlags = engine::HideFlags::HideInHierarchy;
  engine::Object::DontDestroyOnLoad(holder);
  notifier = engine::Ref<AppLifecycleNotifier>(&holder.AddComponent<AppLifecycleNotifier>());
  notifier->OnPaused.Subscribe(this, &AppLifecycleCloudFlushController::Flush);
  notifier->OnQuitting.Subscribe(this, &AppLifecycleCloudFlushController::FlushBeforeQuit);
}

// Not awaited: the app goes on, or comes back.
void AppLifecycleCloudFlushController::Flush() {
  if (!gameLoadState || !gameLoadState->IsGameReady() || !cloudSyncController) return;
  cloudSyncController->FlushAsync().Forget();
}

// A flush that finds an upload under way leaves a request for one more and ends at once, so the quit waits
// for the sync as a whole, not only for the flush.
void AppLifecycleCloudFlushController::FlushBeforeQuit() {
  if (!gameLoadState || !gameLoadState->IsGameReady() || !cloudSyncController) return;
  engine::Task<> flush = cloudSyncController->FlushAsync();
  // The condition captures the task and a shared pointer rather than this, so it does not depend
  // on the controller staying alive.
  engine::Application::HoldQuit(
      [flush, sync = cloudSyncController] { return flush.IsCompleted() && !sync->IsSyncing(); }, quitWaitSeconds,
      [seconds = quitWaitSeconds] {
        engine::Log::Warning(fmt::format(
            "[AppLifecycleCloudFlushController]: Cloud upload not finished after {0} s, quitting without it.",
            seconds));
      });
  flush.Forget();
}

void AppLifecycleCloudFlushController::Dispose() {
  if (!notifier.Target()) return;
  // The engine may have destroyed the object already; then only the reference is cleared.
  if (notifier) {
    notifier->OnPaused.Unsubscribe(this, &AppLifecycleCloudFlushController::Flush);
    notifier->OnQuitting.Unsubscribe(this, &AppLifecycleCloudFlushController::FlushBeforeQuit);
    engine::Object::Destroy(&notifier->gameObject());
  }
  notifier = {};
}
