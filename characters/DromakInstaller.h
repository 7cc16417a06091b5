#pragma once

#include <string>

#include "engine/di/Installer.h"

// The app-wide character services and screens: the character texts, the skin bundle aggregator, the
// class-info tooltip of card class icons, the gang screen's two views and its controller.
class DromakInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;

 private:
  std::string _gangScreenAssetReference = "gang_screen_view";
  std::string _gangScreenShardsAssetReference = "gang_screen_shards_view";
};
