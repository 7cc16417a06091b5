#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The granny tile's feature: her two views by their content references, her reward controller, her window
// controller and her tutorial hook.
class GrannyInstaller final : public engine::di::Installer {
 public:
  AssetReference _grannyDoubleRewardAdvertismentViewAssetReference{"granny_double_reward_view"};
  AssetReference _grannyWindowViewAssetReference{"granny_window"};

  void InstallBindings(engine::di::Container& container) override;
};
