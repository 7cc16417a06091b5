#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The offers' tables, their snapshot codecs, the offers' save, the lootbox offer popup, and the personal
// offers' HUD widgets, window, shop rows and popup queue entry.
class OffersSystemInstaller final : public engine::di::Installer {
 public:
  // The content key of the offers' HUD widget templates record.
  AssetReference _prefabsConfigAssetReference{"offer_slot_prefabs"};
  // The content key of the lootbox offer popup's template.
  AssetReference _offerLootboxInfoAssetReference{"offer_pack_popup"};
  // The content key of the personal offers' window templates.
  AssetReference _offerWindowPrefabsConfigAssetReference{"offer_window_prefabs"};
  static constexpr const char* FeatureRootName = "OffersSystemFeature";
  static constexpr const char* FeatureRootId = "OffersSystemRoot";

  void InstallBindings(engine::di::Container& container) override;
};
