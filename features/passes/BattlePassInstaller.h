#pragma once

#include "engine/di/Installer.h"

// The pass engine: the shared list of pass controllers, the level arithmetic, the controller factory and
// the product lookup over every pass.
class BattlePassInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

// The pass save and its legacy import.
class BattlePassesStorageInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
