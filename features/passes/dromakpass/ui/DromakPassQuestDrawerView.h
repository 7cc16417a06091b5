#pragma once

#include <cstdint>
#include <memory>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "goals/DailyInfoData.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class DromakPassPanelView;

// One pass quest on the quests tab: its description, progress, rewards and claim button. A claim flies the
// quest's pass experience to the pass panel's score once the reward popup has closed. Testers also get a
// button that completes the quest.
class DromakPassQuestDrawerView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _descriptionText;
  engine::Ref<engine::ui::Text> _rewardsText;
  engine::Ref<engine::ui::Text> _progressText;
  engine::Ref<engine::ui::Slider> _progressFillImage;
  engine::Ref<engine::GameObject> _completedGroup;
  engine::Ref<engine::ui::Button> _claimButton;
  engine::Ref<engine::ui::Text> _claimButtonText;
  engine::Ref<engine::GameObject> _rewardPanel;
  engine::Ref<engine::ui::Button> _cheatCompleteButton;
  // The pass panel whose score the claimed pass experience flies to; set by the quests panel.
  engine::Ref<DromakPassPanelView> _passPanel;

  DromakPassQuestDrawerView() = default;
  DromakPassQuestDrawerView(const DromakPassQuestDrawerView&) = delete;
  DromakPassQuestDrawerView& operator=(const DromakPassQuestDrawerView&) = delete;

  // Shows the quest and binds the buttons to it.
  void Draw(DailyRef quest);
  // Redraws texts, progress and which parts show; nothing without a quest.
  void UpdateView();
  // The quest is done (progress 1 or more) and not claimed.
  bool IsCompletedUnclaimed() const;
  engine::RectTransform* Rect() const;
  const DailyRef& Quest() const { return _quest; }

  // The current count of the progress text: progress × goal in single precision, rounded half to even and
  // kept within 0..goal.
  static std::int32_t CurrentCount(float progress, std::int32_t goal);

 protected:
  void OnDestroy() override;

 private:
  void OnClaimClicked();
  void OnCheatCompleteClicked();
  // Waits for the reward popup to close, then flies `amount` pass experience from `sourcePos` to the panel's
  // score. It reads nothing of the row, which the claim's refresh may have destroyed by then.
  static engine::Task<> SpawnBPexpParticlesAfterPopup(engine::Vector2 sourcePos, std::int32_t amount,
                                                      engine::Ref<DromakPassPanelView> passPanel);

  DailyRef _quest;
  engine::SubscriptionToken _buttonSubscription{};
  engine::SubscriptionToken _cheatButtonSubscription{};
};
