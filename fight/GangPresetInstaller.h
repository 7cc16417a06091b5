#pragma once

#include "engine/di/Installer.h"

// The gang presets and their snapshot codec.
class GangPresetInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
