#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The premium pack: its popup's view, the catalogue of premium products, premium's perks from its table,
// premium's texts, the pack's offer and its entry in the popup queue.
class PremiumPackInstaller final : public engine::di::Installer {
 public:
  // The content key of the premium pack popup's template.
  AssetReference premiumPackPopUpViewAssetReference{"premium_pack_popup"};

  void InstallBindings(engine::di::Container& container) override;
};
