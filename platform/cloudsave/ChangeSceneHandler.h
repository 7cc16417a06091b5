#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/ICloudSaveTrigger.h"
#include "startup/foundation/IScenesController.h"

// Asks for an immediate cloud save when the fight scene is shown and again when it is hidden.
class ChangeSceneHandler final : public ICloudSaveTrigger, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IScenesController>;
  using Interfaces = engine::di::Implements<ICloudSaveTrigger, engine::IDisposable>;

  explicit ChangeSceneHandler(std::shared_ptr<IScenesController> scenesController);
  ~ChangeSceneHandler() override;

  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }
  void Dispose() override;

 private:
  void OnFightSceneActivated();
  void OnFightSceneDeactivated();

  std::shared_ptr<IScenesController> scenesController;
  engine::Event<EMetaSavePriority> _onSaveTriggered;
};
