#pragma once

#include "engine/di/Installer.h"

// The device settings storage and its import from the legacy save.
class UserSettingsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
