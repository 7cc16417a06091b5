#pragma once

#include "engine/di/Installer.h"

// The boot's loading screen: its view, made from its template when the container is built and kept
// across scene loads, and the controller that drives it from the first stage on.
class LoadscreenInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
