#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The mini-game hub's bindings: the tables' reader and snapshot codecs, the tickets with their save and
// legacy import, the hub with its views (the menu bound to its template), and the mini-game tiles of the
// board.
class MinigameInstaller final : public engine::di::Installer {
 public:
  AssetReference _menuViewReference{"minigames_menu"};

  void InstallBindings(engine::di::Container& container) override;
};

// The mini-games location focus, made at start.
class LocationFocusInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
