#pragma once

#include "engine/di/Installer.h"

// The analytics: the SDK start, the dispatcher, the cloud SDK's parts and their providers, bound in the
// order every list of them keeps (the cloud SDK first).
class AnalyticsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
