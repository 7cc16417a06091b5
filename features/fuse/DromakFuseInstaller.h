#pragma once

#include "engine/di/Installer.h"

// The fusion: the fuse screen's two views ("feature_fuse"), the FuzeReworks table with its snapshot codec,
// the shards-mode rules while the shards-mode marker is bound (else the count-mode rules), the screen
// controller and, in a development build, the console command that fills the selection. Install it after the
// shards installer, which binds the marker.
class DromakFuseInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* FuseViewKey = "dromak_fuse_view";
  static constexpr const char* ConfirmationViewKey = "dromak_fuse_confirmation_view";

  void InstallBindings(engine::di::Container& container) override;
};
