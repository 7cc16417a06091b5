#pragma once

#include "engine/di/Installer.h"

// Binds the HUD's place providers, each one instance under both place contracts, for the place lookup
// to take when its facade is built.
class PlaceHolderProvidersInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
