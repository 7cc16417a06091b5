#pragma once

#include "engine/di/Installer.h"

// The world map's services in the container: the district saves and their per-district records, the
// record controllers (created with the container, subscribing only when the district switch calls them),
// the district switch, the current and archived tile records, and the imports of every district model
// from the legacy save. The world-map screen's view and controller join with the screen.
class GlobalMapInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
