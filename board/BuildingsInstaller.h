#pragma once

#include "engine/di/Installer.h"

// The buildings: the records of the Buildings table behind their provider, and the table's snapshot
// codec.
class BuildingsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
