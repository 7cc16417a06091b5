#pragma once

#include "engine/di/Installer.h"

// The goods catalogue, its look-ups for the board and the snapshot codec of its table.
class GoodsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
