#pragma once

#include "engine/di/Installer.h"

// The forced-update check, this build's store controller (Google Play) and the forced-update command of
// the developer console.
class HardUpdateInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
