#pragma once

#include "engine/di/Installer.h"

// The buildings: the snapshot codec of their table.
class BuildingsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
