#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <memory>
#include <optional>

#include "content/AssetReference.h"
#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"

class AchievementImagesDB;
class IAchievementsStorage;
class ILiveAchievement;
class KeyValueDrawerUI;
class MButton_Click;
namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// The statistics tab: the gang's size and power, the board's kiosks and businesses with the acquired ones,
// the lap income and the name of the last unlocked area. Its services are looked up at each draw.
class ProfileStatisticsPanel : public engine::Component {
 public:
  static constexpr const char* ProfileStatGangAvailableKey = "Main/profile.stat.gang_available";
  static constexpr const char* ProfileStatGangPowerKey = "Main/profile.stat.gang_power";
  static constexpr const char* ProfileStatTradeCountKey = "Main/profile.stat.trade_count";
  static constexpr const char* ProfileStatBusinessCountKey = "Main/profile.stat.business_count";
  static constexpr const char* ProfileStatRoundIncomeKey = "Main/profile.stat.round_income";

  engine::Ref<KeyValueDrawerUI> _availableDromakDrawer;
  engine::Ref<KeyValueDrawerUI> _gangPowerDrawer;
  engine::Ref<KeyValueDrawerUI> _tradeCountDrawer;
  engine::Ref<KeyValueDrawerUI> _businessCountDrawer;
  engine::Ref<KeyValueDrawerUI> _roundIncomeDrawer;
  engine::Ref<engine::ui::Text> _areaNameText;

  void Draw();
  void Show();
  void Hide();
};

// One achievement of the achievements tab: its badge, tinted by whether it is done, a marker while its
// reward waits, and a lock over an unfinished one.
class ProfileAchievementView : public engine::Component {
 public:
  engine::Ref<MButton_Click> _button;
  engine::Ref<engine::ui::Image> _achievementImage;
  engine::Ref<engine::GameObject> _newAchievementPanel;
  engine::Ref<engine::GameObject> _lockedPanel;
  engine::Color _completedAchievmentIconColor = engine::Color::white();
  engine::Color _notCompletedAchievmentIconColor{0.45f, 0.45f, 0.45f, 1};
  // Raised once per tap on the item.
  engine::Event<> OnClicked;
  bool _isCompleted = false;

  // Draws the achievement; its badge comes from `imagesDb` when one is given.
  void Draw(const ILiveAchievement& achievement, std::shared_ptr<const AchievementImagesDB> imagesDb);

 protected:
  void Awake() override;

 private:
  static engine::Task<> SetImage(engine::Ref<ProfileAchievementView> self, std::string image,
                                 std::shared_ptr<const AchievementImagesDB> imagesDb);
};

// The achievements tab: one badge per started achievement, ordered by goal kind, drawn anew on each draw and
// on each saved change while the tab shows. The badge database is loaded on the first draw and kept; a load
// that a newer draw overtook is released at once.
class ProfileAchievementsPanel : public engine::Component {
 public:
  AssetReference _achievementsImagesDb;
  engine::Ref<engine::RectTransform> _achievementsParent;
  engine::Template _achievementViewPrefab;
  std::vector<engine::Ref<ProfileAchievementView>> _achievementViews;
  std::shared_ptr<const AchievementImagesDB> _imagesDb;
  std::optional<AssetReference> _loadedDbRef;
  std::int32_t _drawEpoch = 0;

  void Draw();
  engine::Task<> DrawAsync();
  void Show();
  void Hide();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Task<> DrawAsync(engine::Ref<ProfileAchievementsPanel> self);
  void DrawAchievements();
  void DisposeViews();

  engine::SubscriptionToken _storageChanges = 0;
  std::shared_ptr<IAchievementsStorage> _storage;
};

// The premium tab: the perk lines and the caption of the premium's time line.
class ProfilePremiumPanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Text>> _premiumTexts;
  engine::Ref<engine::ui::Text> _nextPaymentText;

  void Draw();
  void Show();
  void Hide();
};
