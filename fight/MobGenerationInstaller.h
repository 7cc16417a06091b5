#pragma once

#include "engine/di/Installer.h"

// The enemy gang generation: the character provider, power splitter, card factory and facade, the six
// strategies, then the service, each one instance.
class MobGenerationInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
