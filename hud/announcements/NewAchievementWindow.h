#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/AssetReference.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"

class Achievement;
class AchievementImagesDB;
class IAchievementsLocalizationProvider;
class IRemoteAssetsManager;
class MButton_Click;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The achievement a new-achievement window shows.
struct NewAchievementWindowData : WindowData {
  std::shared_ptr<Achievement> achievement;
};

// One achievement's name, description and badge, with a button that closes the window and opens the
// achievement's details screen. The badge database is loaded on the first drawing and held until the window
// goes.
class NewAchievementWindow : public UIWindow<NewAchievementWindowData> {
 public:
  static constexpr const char* TemplateName = "NewAchievementWindow";

  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> descriptionText;
  engine::Ref<engine::ui::Image> image;
  engine::Ref<MButton_Click> mainButton;
  // The badge database's asset.
  AssetReference imagesDbRef = AssetReference("achievement_images_db");
  std::shared_ptr<const AchievementImagesDB> imagesDb;
  std::optional<AssetReference> loadedDbRef;

  void Construct(std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                 std::shared_ptr<IAchievementsLocalizationProvider> achievementsLocalizationProvider);
  using InjectMethod = engine::di::Method<&NewAchievementWindow::Construct>;

  static engine::Template MakeTemplate();

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  void Draw();
  static engine::Task<> LoadBadge(engine::Ref<NewAchievementWindow> self, std::string id);

  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<IAchievementsLocalizationProvider> _localization;
};
