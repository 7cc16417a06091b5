#pragma once

#include <memory>
#include <string>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

class GameEventImagesLibrary;

// The board events: the rows' provider and snapshot codec, the texts, the saved running events with
// their legacy import, and the event screen with its controller and images databases.
class GameEventsInstaller final : public engine::di::Installer {
 public:
  // The images databases of the shipped content file.
  GameEventsInstaller();
  explicit GameEventsInstaller(std::shared_ptr<GameEventImagesLibrary> images);

  void InstallBindings(engine::di::Container& container) override;

  AssetReference _gameEventScreenAssetReference{"game_event_screen"};

 private:
  std::shared_ptr<GameEventImagesLibrary> images_;
};
