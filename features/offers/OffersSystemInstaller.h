#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The offers' tables, their snapshot codecs, the offers' save and the lootbox offer popup.
class OffersSystemInstaller final : public engine::di::Installer {
 public:
  // The content key of the lootbox offer popup's template.
  AssetReference _offerLootboxInfoAssetReference{"offer_pack_popup"};

  void InstallBindings(engine::di::Container& container) override;
};
