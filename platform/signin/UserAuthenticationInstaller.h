#pragma once

#include "engine/di/Installer.h"

// The account services of this build: the store sign-in over the game services and the cloud identity,
// the platform capabilities and the store review.
class UserAuthenticationInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
