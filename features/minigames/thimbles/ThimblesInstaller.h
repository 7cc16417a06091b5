#pragma once

#include <string>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The thimbles games' bindings: the five views (both scenes on the one table template), the settings, the
// icons, the save and its import, the view adapter, the number format, the tables and the two games, the
// free one first.
class ThimblesInstaller final : public engine::di::Installer {
 public:
  // The settings file; the app's content folder's thimbles_settings.json when empty.
  std::string _thimbleGameSoFile;
  AssetReference _thimbleGameView3DAssetReference{"thimbles_game_view_3d"};
  AssetReference _thimbleChooseGameViewAssetReference{"thimbles_choose_game_view"};
  AssetReference _thimbleBidGameChoiseViewAssetReference{"thimbles_bid_choice_view"};
  AssetReference _thimblesMainUiViewAssetReference{"thimbles_main_ui_view"};

  void InstallBindings(engine::di::Container& container) override;
};
