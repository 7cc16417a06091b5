#pragma once

#include <memory>
#include <optional>

#include "content/AssetReference.h"
#include "engine/math/Color.h"
#include "engine/task/TaskFwd.h"
#include "goals/quests/QuestScreenView.h"
#include "goals/quests/ScreenWithRewardsData.h"

class AchievementImagesDB;

// The details window of one achievement: the quest window with the achievement's badge from the
// achievement images database, white once completed and tinted otherwise.
class AchievementScreenView : public QuestScreenView {
 public:
  // The badges' database is the one `questEventImagesAssetRef` names. Set by the view's template: the colour
  // of a badge not yet earned.
  engine::Color _completedAchievmentIconColor{1, 1, 1, 1};
  engine::Color _notCompletedAchievmentIconColor{0.35f, 0.35f, 0.35f, 1};

  bool achievementImagesLoaded() const { return _achievementImagesDb != nullptr; }

 protected:
  engine::Task<> SetImage(ScreenWithRewardsData data) override;
  // Completes and claims the shown achievement through the developer command, then closes the window.
  void DevCompleteItem() override;
  void OnDestroy() override;

 private:
  static engine::Task<std::shared_ptr<const AchievementImagesDB>> LoadAchievementImagesAsync(
      engine::Ref<AchievementScreenView> self);

  std::shared_ptr<const AchievementImagesDB> _achievementImagesDb;
  std::optional<AssetReference> _loadedImagesRef;
};
