#pragma once

#include "engine/di/Installer.h"

// The account services of this build: the stand-ins of the publisher platform's SDK, the settings screen's
// account line over the store sign-in, the store sign-in over the game services and the cloud identity, the
// store review, the account texts and the platform capabilities.
class UserAuthenticationInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
