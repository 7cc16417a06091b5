#pragma once

#include "engine/di/Installer.h"

// The content services of the app-wide container: the asset manager and the on-demand loader.
class ContentInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
