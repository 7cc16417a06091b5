#pragma once

#include "engine/di/Installer.h"

// The starter pack offer, its popup-queue entry and the special offers' debug commands.
class StarterPackInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
