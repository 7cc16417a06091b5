#pragma once

#include "engine/di/Installer.h"

// The hero: the level table's provider and snapshot codec, the controller (created with the container),
// the storage and its legacy import.
class HeroInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
