#pragma once

#include "engine/di/Installer.h"

// The app-wide save of the legacy cases and its import from the legacy save.
class CaseMigrationSystemInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
