#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The offline bonus: its window's view, its table's provider and snapshot codec, its save and migration,
// its controller and its entry in the popup queue.
class OfflineBonusInstaller final : public engine::di::Installer {
 public:
  // The content key of the offline bonus window's template.
  AssetReference offlineBonusViewAssetReference{"offline_bonus_window"};

  void InstallBindings(engine::di::Container& container) override;
};
