#pragma once

#include "engine/di/Installer.h"

// The app-wide character services: the character texts, the skin bundle aggregator and the class-info
// tooltip of card class icons, and the content keys of the two character windows.
class DromakInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* DromakWindowViewKey = "dromak_window_view";
  static constexpr const char* DromakWindowViewShardsKey = "dromak_window_view_shards";

  void InstallBindings(engine::di::Container& container) override;
};
