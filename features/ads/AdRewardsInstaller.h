#pragma once

#include "engine/di/Installer.h"

// The rewarded ads: the AdRewardSettings table with its snapshot codec, the permissions, the trade of a
// view for multiplied rewards or a target's effect, their save with its legacy migration, and the ads'
// developer commands.
class AdRewardsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
