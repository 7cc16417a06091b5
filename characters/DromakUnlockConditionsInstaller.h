#pragma once

#include "engine/di/Installer.h"

// The character unlocks: the unlock rows' provider and codec, the unlock controller, and the gang presets
// the controller and the templates read.
class DromakUnlockConditionsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
