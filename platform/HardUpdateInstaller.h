#pragma once

#include "engine/di/Installer.h"

// The forced-update check and this build's store controller (Google Play).
class HardUpdateInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
