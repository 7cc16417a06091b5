#pragma once

#include <string>

#include "engine/di/Installer.h"

// The app-wide character services and screens: the character texts, the skin bundle aggregator, the
// class-info tooltip of card class icons, the gang screen's two views, the two character windows' views and
// the gang screen's controller.
class DromakInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* DromakWindowViewKey = "dromak_window_view";
  static constexpr const char* DromakWindowViewShardsKey = "dromak_window_view_shards";

  void InstallBindings(engine::di::Container& container) override;

 private:
  std::string _gangScreenAssetReference = "gang_screen_view";
  std::string _gangScreenShardsAssetReference = "gang_screen_shards_view";
};
