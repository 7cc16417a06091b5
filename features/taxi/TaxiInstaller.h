#pragma once

#include "engine/di/Installer.h"

// The taxi rides: the table with its snapshot codec, the save, the availability of rides for quests, the
// ride and recovery controller, the camera step and the tile choice popup ("feature_taxi").
class TaxiInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
