#pragma once

#include "engine/di/Installer.h"

// The texts of the modifier stacks; the stacks themselves are class-level.
class ModifierStacksInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
