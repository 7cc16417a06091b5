#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// Wires the tutorial app-wide: its tables with their snapshot codecs, its save with the two migrations,
// the place lookup through the bridge, the blocking-UI state and the screen cover's view.
class TutorialInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;

  // The screen cover's view asset.
  AssetReference _invertedMaskViewAssetReference{"tutorial_inverted_mask"};
};
