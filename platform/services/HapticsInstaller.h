#pragma once

#include "engine/di/Installer.h"

// The haptic feedback every screen plays through.
class HapticsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
