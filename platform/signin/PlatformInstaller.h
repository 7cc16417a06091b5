#pragma once

#include "engine/di/Installer.h"

// The account id for support, created with the container so that it hears the first sign-in.
class PlatformInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
