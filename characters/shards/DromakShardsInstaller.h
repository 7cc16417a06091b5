#pragma once

#include <string>

#include "engine/di/Installer.h"

// Shards mode. When on, binds the shards-mode marker, the shards controller, the exchange panel's
// controller and the roster migration that turns duplicate copies into own shards; when off it binds
// nothing and the game keeps its copies. Installed after the roster and before the fusion installer, which
// asks whether the marker is bound.
class DromakShardsInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* FileName = "dromak_shards.json";

  explicit DromakShardsInstaller(bool enabled = true) : _enabled(enabled) {}
  // As data/content/dromak_shards.json switches it: only an explicit `"enabled": false` turns shards mode
  // off, so an unreadable file keeps the shipped mode and the saves it has migrated.
  static DromakShardsInstaller Shipped();
  static DromakShardsInstaller Parse(const std::string& text);
  bool Enabled() const { return _enabled; }
  void InstallBindings(engine::di::Container& container) override;

 private:
  bool _enabled;
};
