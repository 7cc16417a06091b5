#pragma once

#include "engine/di/Installer.h"

// The special offers' save and its import from the legacy save.
class SpecialOffersInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
