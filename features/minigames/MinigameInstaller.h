#pragma once

#include "engine/di/Installer.h"

// The mini-game hub's bindings: the tables' reader and snapshot codecs, the tickets with their save and
// legacy import, the hub with its views, and the mini-game tiles of the board.
class MinigameInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

// The mini-games location focus, made at start.
class LocationFocusInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
