#pragma once

#include "engine/di/Installer.h"

// The placeholder character model and its pooled effects.
class CharacterModelInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
