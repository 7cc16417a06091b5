#pragma once

#include "engine/di/Installer.h"

// The mini-game hub's bindings: the MiniGames tables' reader and snapshot codecs.
class MinigameInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
