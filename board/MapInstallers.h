#pragma once

#include "engine/di/Installer.h"

// The maps table's provider (created with the container) and snapshot codec, and the board's texts.
class MapInstallers final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
