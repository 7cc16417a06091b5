#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The Dromak pass's four table readers and the snapshot codecs of its rows.
class DromakPassDataProvidersInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

// The Dromak pass: its own save, the purchase strategies and their factory, the controller, the screen's
// template and presenter, the hand-out of an old season's rewards and the UI conditions.
class DromakPassInstaller final : public engine::di::Installer {
 public:
  // The content key of the screen's template.
  AssetReference _dromakPassScreenView{"dromak_pass_screen"};

  void InstallBindings(engine::di::Container& container) override;
};
