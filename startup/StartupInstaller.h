#pragma once

#include "engine/di/Installer.h"

// The start-up services of the app-wide container, used by the bootstrap and the game scene alike.
class StartupInstaller : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
