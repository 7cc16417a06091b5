#pragma once

#include "engine/di/Installer.h"

// The avatar screen, app-wide: its template and view, and the controller the profile's portrait opens.
class AvatarInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* _avatarScreenAssetReference = "avatar_screen_view";

  void InstallBindings(engine::di::Container& container) override;
};
