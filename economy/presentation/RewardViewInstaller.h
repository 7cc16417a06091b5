#pragma once

#include <string>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The shared reward views: the colour presets, the popup details, the loot router and the mediator, and
// the registry that hands the mediator out.
class RewardViewInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* MediatorKey = "popup_mediator_view";
  static constexpr const char* LootViewRouterKey = "loot_view_router";

  // The content file of the shipped colour presets and the content keys of the two views.
  explicit RewardViewInstaller(std::string presetBundleFile,
                               AssetReference resultMediatorPrefabReference = AssetReference(MediatorKey),
                               AssetReference lootViewRouterAssetReference = AssetReference(LootViewRouterKey));
  void InstallBindings(engine::di::Container& container) override;

 private:
  std::string _presetBundleFile;
  AssetReference _resultMediatorPrefabReference;
  AssetReference _lootViewRouterAssetReference;
};
