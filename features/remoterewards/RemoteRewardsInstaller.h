#pragma once

#include <string>

#include "engine/di/Installer.h"

// The backend's gift rewards and pending save updates for the whole app: the issued ids with their claim,
// the record of the granted ones, the backend check that fills them and the gift screen.
class RemoteRewardsInstaller final : public engine::di::Installer {
 public:
  // The catalogue key of the gift screen.
  std::string remoteRewardsScreenViewAssetReference = "remote_rewards_screen";

  void InstallBindings(engine::di::Container& container) override;
};
