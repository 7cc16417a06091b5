#pragma once

#include <optional>
#include <string>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"
#include "features/liveops/eventinfo/EventInfoWindowData.h"

// The PvP season's bindings in the order their initialisation and their reactions to one season start run.
// Switched off, it binds only the dormant marker of the PvP save, which is then left untouched.
class PvpInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* FileName = "pvp.json";

  bool enabled = false;
  std::optional<AssetReference> widgetAssetReference;
  std::optional<AssetReference> screenAssetReference;
  std::optional<AssetReference> startPopupAssetReference;
  EventInfoWindowData infoData;

  // The designer values of data/content/pvp.json; switched off when the file does not read.
  static PvpInstaller Shipped();
  static PvpInstaller Parse(const std::string& text);

  void InstallBindings(engine::di::Container& container) override;
};
