#pragma once

#include "engine/di/Installer.h"

// The player's statistics storage and the experience controller over it.
class PlayerStatsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
