#pragma once

#include <cstdint>

#include "core/EItemType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

// A small prompt that offers to double the granny's reward for an ad: the reward's amount and currency, a
// button that takes the offer and one that declines it.
class GrannyDoubleRewardAdvertismentView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> _offerText;
  engine::Ref<engine::ui::Button> _rewardButton;
  engine::Ref<engine::ui::Button> _cancelButton;
  engine::Ref<engine::ui::CanvasGroup> _rootCanvasGroup;

  // Shows the prompt with "{reward} {currency name}" and answers true for the reward button, false for the
  // cancel button; cancelled by `cancellationToken`. Either way the prompt hides and lets go of its buttons.
  engine::Task<bool> WaitForAdvertising(std::int32_t reward, EItemType currencyType,
                                        engine::CancellationToken cancellationToken);
  void Show();
  void Hide();

 private:
  void CleanUp(engine::CancellationTokenRegistration& registration);
};
