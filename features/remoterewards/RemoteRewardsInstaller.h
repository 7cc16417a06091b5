#pragma once

#include "engine/di/Installer.h"

// The backend's gift rewards and pending save updates for the whole app: the issued ids with their claim and
// the backend check that fills them.
class RemoteRewardsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
