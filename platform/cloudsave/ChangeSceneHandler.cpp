#include "platform/cloudsave/ChangeSceneHandler.h"

#include <utility>

ChangeSceneHandler::ChangeSceneHandler(std::shared_ptr<IScenesController> scenesController)
    : scenesController(std::move(scenesController)) {
  if (!this->scenesController) return;
  this->scenesController->OnFightSceneActivated.Subscribe(this, &ChangeSceneHandler::OnFightSceneActivated);
  this->scenesController->OnFightSceneDeactivated.Subscribe(this, &ChangeSceneHandler::OnFightSceneDeactivated);
}

ChangeSceneHandler::~ChangeSceneHandler() { Dispose(); }

void ChangeSceneHandler::OnFightSceneActivated() { _onSaveTriggered.Raise(EMetaSavePriority::Immediate); }

void ChangeSceneHandler::OnFightSceneDeactivated() { _onSaveTriggered.Raise(EMetaSavePriority::Immediate); }

void ChangeSceneHandler::Dispose() {
  _onSaveTriggered.Clear();
  if (!scenesController) return;
  scenesController->OnFightSceneActivated.Unsubscribe(this, &ChangeSceneHandler::OnFightSceneActivated);
  scenesController->OnFightSceneDeactivated.Unsubscribe(this, &ChangeSceneHandler::OnFightSceneDeactivated);
}
