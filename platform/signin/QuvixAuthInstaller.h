#pragma once

#include "engine/di/Installer.h"

// The Quvix sign-in, app-wide: the SDK's start-up, the backend resolve and the flow. The SDK service, the
// request source, the sign-in popup and the general flags come from other installers.
class QuvixAuthInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
