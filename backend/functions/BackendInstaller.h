#pragma once

#include "engine/di/Installer.h"

// The backend's callable functions for the whole app: one FirebaseBackendController for all its interfaces.
class BackendInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
