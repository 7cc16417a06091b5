#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The world map's services in the container: the world-map screen's view and the controller that loads
// it, the district saves and their per-district records, the record controllers (created with the
// container, subscribing only when the district switch calls them), the district switch, the current and
// archived tile records, the imports of every district model from the legacy save, and the district commands
// of the developer console.
class GlobalMapInstaller final : public engine::di::Installer {
 public:
  AssetReference _globalMapViewAssetReference{"global_map_ui"};

  void InstallBindings(engine::di::Container& container) override;
};
