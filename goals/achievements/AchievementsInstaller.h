#pragma once

#include "engine/di/Installer.h"

// The achievements' data: their definitions from the achievements table with its snapshot codec and their
// save with its legacy import.
class AchievementsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
