/*
 * Raises a save request each time the fight scene is activated or deactivated. The constructor
 * tries to subscribe at once and otherwise tries again every frame until the scenes controller can
 * be had. Dispose stops that wait and undoes the subscriptions.
 */
#include "platform/cloudsave/ChangeSceneHandler.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/rx/Sources.h"

ChangeSceneHandler::ChangeSceneHandler(engine::di::Lazy<IScenesController> scenesController)
    : lazyScenesController(std::move(scenesController)) {
  if (TrySubscribe()) return;
  _waitForScenes = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
    // The wait ends itself after the first success, which also prevents subscribing twice.
    if (TrySubscribe() && _waitForScenes) _waitForScenes->Dispose();
  });
}

ChangeSceneHandler::~ChangeSceneHandler() { Dispose(); }

bool ChangeSceneHandler::TrySubscribe() {
  try {
    scenesController = lazyScenesController.Value();
  } catch (const std::exception&) {
    return false;  // not bound yet; a failed look-up is tried again at the next call
  }
  if (!scenesController) return false;
  scenesController->OnFightSceneActivated.Subscribe(this, &ChangeSceneHandler::OnFightSceneActivated);
  scenesController->OnFightSceneDeactivated.Subscribe(this, &ChangeSceneHandler::OnFightSceneDeactivated);
  return true;
}

void ChangeSceneHandler::OnFightSceneActivated() { _onSaveTriggered.Raise(EMetaSavePriority::Immediate); }

void ChangeSceneHandler::OnFightSceneDeactivated() { _onSaveTriggered.Raise(EMetaSavePriority::Immediate); }

void ChangeSceneHandler::Dispose() {
  // Listeners go first, so nothing raised from here on reaches them.
  _onSaveTriggered.Clear();
  if (_waitForScenes) _waitForScenes->Dispose();
  if (!scenesController) return;
  scenesController->OnFightSceneActivated.Unsubscribe(this, &ChangeSceneHandler::OnFightSceneActivated);
  scenesController->OnFightSceneDeactivated.Unsubscribe(this, &ChangeSceneHandler::OnFightSceneDeactivated);
  // Makes a later Dispose, such as the destructor's, skip the unsubscribing.
  scenesController = nullptr;
}
