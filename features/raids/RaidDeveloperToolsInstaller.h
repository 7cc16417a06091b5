#pragma once

#include "engine/di/Installer.h"

// The raid's developer tools, installed by developer builds only.
class RaidDeveloperToolsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
