#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "goals/DailyInfoData.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine
class DromakPassPanelView;
class DromakPassQuestDrawerView;
class IDailyManager;

// The quests tab of the pass screen: the daily, weekly and seasonal pass quests in three sections, each
// with its header and rows, the daily and weekly ones with the time to their reset. Every change of the
// quests rebuilds the rows; the timers tick and the quests are followed only while the panel is active.
class DromakPassQuestsPanelView : public engine::Component {
 public:
  engine::Template _questDrawerTemplate;
  engine::Ref<engine::RectTransform> _dailyQuestsRoot;
  engine::Ref<engine::RectTransform> _weeklyQuestsRoot;
  engine::Ref<engine::RectTransform> _seasonalQuestsRoot;
  engine::Ref<engine::ui::Text> _dailyTimerText;
  engine::Ref<engine::ui::Text> _weeklyTimerText;
  engine::Ref<engine::GameObject> _dailyHeader;
  engine::Ref<engine::GameObject> _weeklyHeader;
  engine::Ref<engine::GameObject> _seasonalHeader;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  // The pass panel whose score claimed pass experience flies to; the screen hosting both sets it.
  engine::Ref<DromakPassPanelView> _passPanel;

  DromakPassQuestsPanelView() = default;
  DromakPassQuestsPanelView(const DromakPassQuestsPanelView&) = delete;
  DromakPassQuestsPanelView& operator=(const DromakPassQuestsPanelView&) = delete;

  // Activates the panel and rebuilds its rows.
  void Show();
  void Hide();
  // Rebuilds every section from the daily manager's quests; nothing without a manager.
  void RefreshQuests();
  void UpdateTimers();
  // False without a daily manager.
  bool HasUnclaimedDailies() const;
  // Scrolls the first completed, unclaimed quest (daily before weekly before seasonal) to the middle of the
  // view; nothing when there is none or everything fits.
  void ScrollToFirstCompletedQuest();

  const std::vector<engine::Ref<DromakPassQuestDrawerView>>& DailyDrawers() const { return _dailyDrawers; }
  const std::vector<engine::Ref<DromakPassQuestDrawerView>>& WeeklyDrawers() const { return _weeklyDrawers; }
  const std::vector<engine::Ref<DromakPassQuestDrawerView>>& SeasonalDrawers() const {
    return _seasonalDrawers;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SpawnSection(const std::vector<DailyRef>& quests, engine::GameObject* header,
                    engine::RectTransform* root, std::vector<engine::Ref<DromakPassQuestDrawerView>>& rows);
  static void ClearDrawers(std::vector<engine::Ref<DromakPassQuestDrawerView>>& rows);
  void ScrollToVertical(engine::RectTransform* target);

  std::vector<engine::Ref<DromakPassQuestDrawerView>> _dailyDrawers;
  std::vector<engine::Ref<DromakPassQuestDrawerView>> _weeklyDrawers;
  std::vector<engine::Ref<DromakPassQuestDrawerView>> _seasonalDrawers;
  engine::rx::CompositeDisposable _disposables;
  // The manager whose updates the panel follows, with its subscription.
  IDailyManager* _followedManager = nullptr;
  engine::SubscriptionToken _dailiesSubscription{};
};
