#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "goals/DailyInfoData.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

// One Common task on the dailies screen: description, icon, progress fill, rewards and the claim button,
// which claims the task through the daily manager and draws the row again.
class DailyDrawerView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> descText;
  engine::Ref<engine::ui::Text> rewardsText;
  engine::Ref<engine::ui::Image> iconImage;
  engine::Ref<engine::ui::Image> progressImage;
  engine::Ref<engine::GameObject> completeIcon;
  // The claimed mark's word, where the claim button stood.
  engine::Ref<engine::ui::Text> completeLabel;
  engine::Ref<engine::GameObject> completeGroup;
  engine::Ref<engine::ui::Button> _rewardButton;
  engine::Ref<engine::ui::Text> rewardLabel;
  engine::Ref<engine::GameObject> _rewardPanel;

  DailyDrawerView() = default;
  DailyDrawerView(const DailyDrawerView&) = delete;
  DailyDrawerView& operator=(const DailyDrawerView&) = delete;

  void Draw(DailyRef daily);
  const DailyRef& Shown() const { return _daily; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnRewardClicked();

  DailyRef _daily;
  engine::SubscriptionToken _clickSubscription{};
  bool _subscribed = false;
};
