#pragma once

#include "engine/di/Installer.h"

// Bound only in developer builds: the test controller, its adapter under the queue's interfaces and its
// console command.
class FeatureAutoShowTestInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
