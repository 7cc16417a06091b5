#pragma once

#include <optional>

#include "content/AssetReference.h"

// The content references of the piggy bank's views. Only the screen's is bound; the HUD widget comes from
// the HUD widget registry.
struct PiggyBankVisualSettings {
  std::optional<AssetReference> PiggyBankHudUiViewAssetReference;
  std::optional<AssetReference> PiggyBankViewAssetReference;
};
