#pragma once

#include "engine/di/Installer.h"

// The general flags storage and its import from the legacy save.
class GeneralFlagsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
