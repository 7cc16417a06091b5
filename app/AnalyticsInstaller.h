#pragma once

#include "engine/di/Installer.h"

// The analytics: the SDK start, the dispatcher, the pending rouble aggregates, the common data cache, the
// adapters, the cloud SDK's parts and the providers, bound in the order every list of them keeps (the cloud
// SDK first), then every event controller that turns the game's facts into events. It binds classes of every
// layer, so it is the app's.
class AnalyticsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
