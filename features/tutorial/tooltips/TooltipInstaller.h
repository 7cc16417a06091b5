#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"
#include "features/tutorial/tooltips/TooltipView.h"

// Wires the tooltips app-wide: the bubble's view template, the table with its snapshot codec, the
// controller and the console commands. The HUD's tooltip buttons are bound by the HUD's own installer.
class TooltipInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;

  AssetReference _tooltipViewAssetReference{"tooltip_view"};
};
