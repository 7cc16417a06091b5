#pragma once

#include "engine/di/Installer.h"

// The home interior: its table's provider and snapshot codec, its texts, its save and the save's legacy
// import, and its developer commands.
class HomeInteriorInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
