#pragma once

#include "engine/di/Installer.h"

// The account services of this build: its store review.
class UserAuthenticationInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
