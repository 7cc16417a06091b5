#pragma once

#include "engine/di/Installer.h"

// Binds the HUD's side of the tooltips: the controllers that wire the HUD's stat buttons, the kiosk
// window's icons and the lap events button to their tooltips.
class TooltipHudInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
