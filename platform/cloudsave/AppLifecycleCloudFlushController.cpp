#include "platform/cloudsave/AppLifecycleCloudFlushController.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"

AppLifecycleCloudFlushController::AppLifecycleCloudFlushController(
    std::shared_ptr<ICloudSyncController> cloudSyncController, std::shared_ptr<IGameLoadState> gameLoadState)
    : cloudSyncController(std::move(cloudSyncController)), gameLoadState(std::move(gameLoadState)) {}

AppLifecycleCloudFlushController::~AppLifecycleCloudFlushController() { Dispose(); }

void AppLifecycleCloudFlushController::Initialize() {
  if (notifier) return;
  auto& holder = engine::GameObject::Create(NotifierObjectName);
  holder.hideFlags = engine::HideFlags::HideInHierarchy;
  engine::Object::DontDestroyOnLoad(holder);
  notifier = engine::Ref<AppLifecycleNotifier>(&holder.AddComponent<AppLifecycleNotifier>());
  notifier->OnPaused.Subscribe(this, &AppLifecycleCloudFlushController::Flush);
  notifier->OnQuitting.Subscribe(this, &AppLifecycleCloudFlushController::Flush);
}

// Not awaited: on quit the upload may not finish before the process ends.
void AppLifecycleCloudFlushController::Flush() {
  if (!gameLoadState || !gameLoadState->IsGameReady() || !cloudSyncController) return;
  cloudSyncController->FlushAsync().Forget();
}

void AppLifecycleCloudFlushController::Dispose() {
  if (!notifier.Target()) return;
  if (notifier) {
    notifier->OnPaused.Unsubscribe(this, &AppLifecycleCloudFlushController::Flush);
    notifier->OnQuitting.Unsubscribe(this, &AppLifecycleCloudFlushController::Flush);
    engine::Object::Destroy(&notifier->gameObject());
  }
  notifier = {};
}
