#pragma once

#include "engine/di/Installer.h"

// The profile screen, app-wide: its template and view, and the controller behind the HUD's profile button.
class ProfileScreenInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* _profileScreenViewAssetReference = "profile_screen_view";

  void InstallBindings(engine::di::Container& container) override;
};
