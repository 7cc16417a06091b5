#pragma once

#include "engine/di/Installer.h"

namespace CharacterSelection {

// The first character choice, app-wide: the screen's template and content entry, and the controller
// behind the boot's, the board's and the features' interfaces.
class CharacterSelectionInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* _characterScreenViewAssetReference = "character_screen_view";

  void InstallBindings(engine::di::Container& container) override;
};

}  // namespace CharacterSelection
