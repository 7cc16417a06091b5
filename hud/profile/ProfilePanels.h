#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

class KeyValueDrawerUI;
namespace engine {
class GameObject;
class RectTransform;
namespace ui {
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

// The achievements tab: one badge per started achievement, loaded on demand.
class ProfileAchievementsPanel : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> _achievementsParent;

  void Draw();
  engine::Task<> DrawAsync();
  void Show();
  void Hide();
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
