#pragma once

#include "engine/di/Installer.h"

// The home interior: its table's provider and snapshot codec, its texts, its save and the save's legacy
// import, its developer commands, and the home controller with its view bundle.
class HomeInteriorInstaller final : public engine::di::Installer {
 public:
  // The content key of the home's view bundle.
  static constexpr const char* HomeViewKey = "home_view";

  void InstallBindings(engine::di::Container& container) override;
};
