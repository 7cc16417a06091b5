#pragma once

#include "engine/di/Installer.h"

// The reward model: the reward catalogue with the snapshot codec of its table, lootbox opening, and the
// services that grant rewards.
class LootboxInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
