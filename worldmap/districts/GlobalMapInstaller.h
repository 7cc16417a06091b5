#pragma once

#include "engine/di/Installer.h"

// The district saves: progress, the current and archived tile records and the per-district balances,
// each created with the container, with their imports from the legacy save.
class DistrictsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
