#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "ui/UIScreen.h"

class IDemandLoader;
class IDromakVisualProvider;
class IDromaksStorage;
class IHeroStorage;
class IPremiumLocalizationProvider;
class IPremiumPackController;
class IPremiumService;
class IRemoteAssetsManager;
class ProfileAchievementsPanel;
class ProfilePremiumPanel;
class ProfileStatisticsPanel;
namespace engine {
class GameObject;
namespace ui {
class Image;
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

DROMAK_ENUM(EProfileTab, int, Statistics = 0, Achievements = 1, Premium = 2)

// The player's profile: the hero's portrait and editable name, the premium state with its end date, and
// the statistics, achievements and premium tabs, one shown at a time. Every opening redraws it.
class ProfileScreen final : public UIScreen {
 public:
  static constexpr const char* TemplateName = "ProfileScreen";
  static constexpr const char* noPremiumLocalizationKey = "Main/premium.not_ready";
  static constexpr const char* AchievementLabel = "feature_achievement";
  // Longer names are cut when stored; names saved before stay as they are.
  static constexpr std::size_t MaxNameLength = 20;

  engine::Ref<engine::ui::Image> _profileImage;
  engine::Ref<engine::ui::Image> _profileBackground;
  engine::Ref<MButton_Click> _profileImageButton;
  engine::Ref<engine::ui::InputField> _nameInputField;
  engine::Ref<engine::GameObject> _newAvatarNotificationIndicator;
  engine::Ref<ProfileStatisticsPanel> _profileStatisticsPanel;
  engine::Ref<ProfileAchievementsPanel> _profileAchievementsPanel;
  engine::Ref<ProfilePremiumPanel> _profilePremiumPanel;
  engine::Ref<MButton_Click> _openStatisticButton;
  engine::Ref<MButton_Click> _openAchievementsButton;
  engine::Ref<MButton_Click> _openPremiumButton;
  engine::Ref<engine::ui::Text> _statisticsText;
  engine::Ref<engine::ui::Text> _achievementsText;
  engine::Ref<engine::ui::Text> _premiumText;
  engine::Ref<engine::ui::Text> _nextSubscriptionDate;
  engine::Color _activePanelButtonColor{1, 1, 1, 1};
  engine::Color _inactivePanelButtonColor{0.6f, 0.6f, 0.6f, 1};
  engine::Color _activePanelTextColor{0, 0, 0, 1};
  engine::Color _inactivePanelTextColor{0.3f, 0.3f, 0.3f, 1};
  engine::Color _backgroundColor{1, 1, 1, 1};
  engine::Color _backgroundPremiumColor{1, 0.85f, 0.4f, 1};

  // Starts the redraw and returns; each step uses the state of its moment.
  void Draw();
  void DrawPremium();
  void ShowAchievements();
  void SwitchTab(EProfileTab tab);
  EProfileTab CurrentTab() const { return _tab; }
  const std::string& CharacterStartName() const { return _characterStartName; }
  void OnNameEndEdit(const std::string& text);
  // The typed character upper-cased in the current culture.
  static char32_t SetToUpper(char32_t typed);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init() override;
  void OnShow() override;

 private:
  static engine::Task<> DrawAsync(engine::Ref<ProfileScreen> self);
  void UpdateNewAvatarNotificationIndicator();
  void OnAchievementsTab();
  void OnPremiumTab();

  std::string _characterStartName;
  EProfileTab _tab = EProfileTab::Statistics;
  std::shared_ptr<IPremiumPackController> _premiumPackController;
  std::shared_ptr<IPremiumService> _premiumService;
  std::shared_ptr<IPremiumLocalizationProvider> _premiumLocalizationProvider;
  std::shared_ptr<IDemandLoader> _demandLoader;
  std::shared_ptr<IHeroStorage> _heroStorage;
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
  std::shared_ptr<IDromakVisualProvider> _dromakVisualProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  engine::SubscriptionToken _heroUpdated = 0;
  engine::SubscriptionToken _cardsChanged = 0;
};

// Registers the screen's template.
void RegisterProfileScreenTemplate();
