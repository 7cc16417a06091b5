#pragma once

#include "engine/di/Installer.h"

// The fight restart offer's window: its template, its content entry and the provider the restart controller
// loads it through.
class FightRestartWindowInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* ViewKey = "fight_restart_window_view";

  void InstallBindings(engine::di::Container& container) override;
};
