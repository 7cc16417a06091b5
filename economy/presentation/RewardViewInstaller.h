#pragma once

#include <string>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The shared reward views: the colour presets, the popup details, the loot router and the mediator, the
// registry that hands the mediator out, and the fights' result and trophy popups.
class RewardViewInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* MediatorKey = "popup_mediator_view";
  static constexpr const char* LootViewRouterKey = "loot_view_router";
  static constexpr const char* FightPopupKey = "fight_popup";
  static constexpr const char* FightTrophyPopupKey = "fight_trophy_popup";
  static constexpr const char* MinigameRewardPopupKey = "minigame_reward_popup";

  // The content file of the shipped colour presets and the content keys of the views.
  explicit RewardViewInstaller(std::string presetBundleFile,
                               AssetReference resultMediatorPrefabReference = AssetReference(MediatorKey),
                               AssetReference lootViewRouterAssetReference = AssetReference(LootViewRouterKey),
                               AssetReference fightPopupAssetReference = AssetReference(FightPopupKey),
                               AssetReference fightTrophyPopupAssetReference = AssetReference(FightTrophyPopupKey));
  void InstallBindings(engine::di::Container& container) override;

 private:
  std::string _presetBundleFile;
  AssetReference _resultMediatorPrefabReference;
  AssetReference _lootViewRouterAssetReference;
  AssetReference _fightPopupAssetReference;
  AssetReference _fightTrophyPopupAssetReference;
};
