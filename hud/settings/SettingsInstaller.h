#pragma once

#include "engine/di/Installer.h"

namespace Settings {

// The settings screen, app-wide: its template and view, and the controller behind the HUD's menu button and
// the menu screen.
class SettingsInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* _settingsScreenAssetReference = "settings_screen_view";

  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Settings
