#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The shop: its screen and its templates, its catalogue with the section modifiers every caller sees it
// through, its snapshot codec, its visual settings, offers and texts, the not-enough popup, the lootbox window, its purchases and
// its save with the imports of older saves.
class ShopNewInstaller final : public engine::di::Installer {
 public:
  // The content keys of the shop screen's, the not-enough popup's and the lootbox window's templates and
  // of the visual settings.
  AssetReference _shopScreenView{"shop_screen"};
  AssetReference _notEnoughPopupView{"not_enough_popup"};
  AssetReference _shopLootboxViewAssetReference{"shop_lootbox_window"};
  AssetReference _shopVisualSettings{"shop_visual_settings"};

  void InstallBindings(engine::di::Container& container) override;
};
