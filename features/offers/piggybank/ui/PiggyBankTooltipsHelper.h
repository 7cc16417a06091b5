#pragma once

#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

// The piggy bank screen's three tooltips (the buy tip and the two milestone tips): one shows at a time,
// pops in, and hides by itself after a while or on the hide button.
class PiggyBankTooltipsHelper : public engine::Component {
 public:
  float _tipShowDuration = 5;
  float _tipScaleDuration = 0.25f;
  engine::Ref<engine::GameObject> _buyTipView;
  engine::Ref<engine::ui::Button> _firstMilestoneOpenTooltipButton;
  engine::Ref<engine::GameObject> _firstMilestoneTooltip;
  engine::Ref<engine::ui::Button> _lastMilestoneOpenTooltipButton;
  engine::Ref<engine::GameObject> _lastMilestoneTooltip;
  engine::Ref<engine::ui::Button> _hideTooltipsButton;

  // The slot a tooltip's auto-hide wait is kept in.
  enum class Slot { Buy, First, Last };

  void ShowBuyTip();
  void ShowFirstMilestoneTooltip();
  void ShowLastMilestoneTooltip();
  void ShowTooltipWithAutoHide(engine::GameObject* view, float autoHideSeconds, Slot slot);
  // Animated to nothing, then hidden; nothing for an absent or hidden view.
  void HideTooltip(engine::GameObject* view);
  void CancelBuyTipAndHide();
  void CancelFirstMilestoneTooltipAndHide();
  void CancelLastMilestoneTooltipAndHide();
  void CancelAllTooltipsAndHide();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::CancellationTokenSource>& SourceOf(Slot slot);
  void CancelAndHide(Slot slot, engine::GameObject* view);
  static engine::Task<> AutoHideAsync(engine::Ref<PiggyBankTooltipsHelper> self, engine::Ref<engine::GameObject> view,
                                      float seconds, engine::CancellationToken token);

  std::shared_ptr<engine::CancellationTokenSource> _buyCts;
  std::shared_ptr<engine::CancellationTokenSource> _firstCts;
  std::shared_ptr<engine::CancellationTokenSource> _lastCts;
  engine::rx::CompositeDisposable _buttons;
};
