#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The game's own sign-in popup, app-wide: its controller, for its interfaces and itself, over the popup
// view of the content reference; and the template of the password sign-in screen.
class YandexAuthInstaller final : public engine::di::Installer {
 public:
  AssetReference _authPopupAssetReference{"auth_popup_view"};

  void InstallBindings(engine::di::Container& container) override;
};
