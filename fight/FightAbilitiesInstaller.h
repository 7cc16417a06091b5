#pragma once

#include "engine/di/Installer.h"

// The fight abilities' numbers by type, their descriptions and the snapshot codec of their table.
class FightAbilitiesInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
