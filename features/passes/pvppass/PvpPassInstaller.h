#pragma once

#include "engine/di/Installer.h"

// The PvP pass's bindings: its tables, strategies and controller. Installed right after the PvP season's own
// bindings and only while the season is switched on, so the points controller reacts to a season start first.
class PvpPassInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
