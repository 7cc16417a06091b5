#pragma once

#include "engine/di/Installer.h"

// The district boss: its rows with their snapshot codec and the boss controller.
class BossInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
