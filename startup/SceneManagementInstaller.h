#pragma once

#include <memory>

#include "engine/di/Installer.h"
#include "engine/scene/Template.h"
#include "startup/SceneContentReferences.h"

// The bootstrap scene's bindings: the app lifecycle object, the scene references, the scene controller
// and the boot flow. A missing or invalid setting is logged and nothing is bound.
class SceneManagementInstaller final : public engine::di::Installer {
 public:
  SceneManagementInstaller(std::shared_ptr<SceneContentReferences> sceneReferences,
                           engine::Template appTemplate)
      : sceneReferences_(std::move(sceneReferences)), appTemplate_(std::move(appTemplate)) {}

  void InstallBindings(engine::di::Container& container) override;

 private:
  std::shared_ptr<SceneContentReferences> sceneReferences_;
  engine::Template appTemplate_;
};
