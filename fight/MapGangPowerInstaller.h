#pragma once

#include "engine/di/Installer.h"

// The districts' gang power caps, their snapshot codec and the developer commands that switch them.
class MapGangPowerInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
