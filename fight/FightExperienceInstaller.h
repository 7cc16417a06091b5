#pragma once

#include "engine/di/Installer.h"

// The fight experience rows by hero level and their snapshot codec.
class FightExperienceInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
