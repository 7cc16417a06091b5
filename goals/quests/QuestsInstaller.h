#pragma once

#include <memory>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"
#include "goals/quests/QuestImages.h"

// The quests: the quest details screen with its controller and images databases, the daily task window
// with its pictures, the quest and dialogue tables with their snapshot codecs, the district's quest
// progress, the quest texts, the quest save with its legacy import, and the unlock controller. The manager
// is a component of the game scene and is not bound.
class QuestsInstaller final : public engine::di::Installer {
 public:
  // The images databases of the shipped content file.
  QuestsInstaller();
  explicit QuestsInstaller(std::shared_ptr<QuestImagesLibrary> images);

  void InstallBindings(engine::di::Container& container) override;

  AssetReference _questScreenAssetReference{"quest_screen"};
  AssetReference _dailyScreenAssetReference{"daily_screen"};

 private:
  std::shared_ptr<QuestImagesLibrary> images_;
  std::shared_ptr<DailyImagesLibrary> dailyImages_ = DailyImages::Load(DailyImages::DefaultPath());
};
