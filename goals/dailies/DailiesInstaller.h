#pragma once

#include "engine/di/Installer.h"

// The pass quests: their definitions from the pass quest table, the three period handlers, their texts, their
// save with its two migrations, the reset times' clamp to the server time and the daily task commands of the
// developer console. The manager is a component of the game scene and is not bound.
class DailiesInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
