#pragma once

#include "engine/di/Installer.h"

// The rewarded-ad budgets: the AdRewardSettings table with its snapshot codec, the permissions, and their
// save with its legacy migration.
class AdRewardsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
