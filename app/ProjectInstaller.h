#pragma once

#include "engine/di/Installer.h"

namespace app {

// The app-wide bindings every scene falls back to: the services that live for the whole run.
class ProjectInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace app
