#pragma once

#include "engine/di/Installer.h"

// The buildings: the records of the Buildings table behind their provider, the table's snapshot codec,
// and the popup that announces a change of a building's owner.
class BuildingsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
