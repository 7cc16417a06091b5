#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Observable.h"
#include "playerdata/ICloudSaveTrigger.h"
#include "startup/foundation/IScenesController.h"

// Asks for an immediate cloud save when the fight scene is shown and again when it is hidden.
// The scenes controller is bound by the bootstrap scene, after the app-wide container that makes this
// trigger was built; so the trigger subscribes at construction when it can, else at the first frame that
// finds the controller bound, long before any fight scene opens.
class ChangeSceneHandler final : public ICloudSaveTrigger, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IScenesController>>;
  using Interfaces = engine::di::Implements<ICloudSaveTrigger, engine::IDisposable>;

  explicit ChangeSceneHandler(engine::di::Lazy<IScenesController> scenesController);
  ~ChangeSceneHandler() override;

  engine::Event<EMetaSavePriority>& OnSaveTriggered() override { return _onSaveTriggered; }
  void Dispose() override;

 private:
  bool TrySubscribe();
  void OnFightSceneActivated();
  void OnFightSceneDeactivated();

  engine::di::Lazy<IScenesController> lazyScenesController;
  std::shared_ptr<IScenesController> scenesController;
  engine::rx::Disposable _waitForScenes;
  engine::Event<EMetaSavePriority> _onSaveTriggered;
};
