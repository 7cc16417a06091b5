#pragma once

#include "engine/di/Installer.h"

// Shards mode. When on, binds the shards-mode marker, the shards controller, the exchange panel's
// controller and the roster migration that turns duplicate copies into own shards; when off it binds
// nothing and the game keeps its copies. Installed after the roster and before the fusion installer, which
// asks whether the marker is bound.
class DromakShardsInstaller final : public engine::di::Installer {
 public:
  explicit DromakShardsInstaller(bool enabled = true) : _enabled(enabled) {}
  void InstallBindings(engine::di::Container& container) override;

 private:
  bool _enabled;
};
