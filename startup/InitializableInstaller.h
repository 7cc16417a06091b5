#pragma once

#include "engine/di/Installer.h"

// The app-wide bindings of the initialisation phases and the view provider. The manager is created with
// the container, so that it listens for the configuration before the boot starts.
class InitializableInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
