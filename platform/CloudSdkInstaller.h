#pragma once

#include "engine/di/Installer.h"

// The cloud SDK's dependency check, shared by the analytics, the remote configs and the sign-in.
class CloudSdkInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
