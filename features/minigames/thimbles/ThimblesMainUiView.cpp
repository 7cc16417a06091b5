/*
 * Shows and hides the overlay's text and exit button by fading their canvas groups frame by frame,
 * and passes exit clicks on as an event. A group takes clicks according to its new state only once
 * its fade has ended. Hide skips the fade and switches both groups off at once.
 */
#include "features/minigames/thimbles/ThimblesMainUiView.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace Thimbles_MiniGame {

void ThimblesMainUiView::Awake() {
  // A second Awake must not add another listener, as each click would then raise the event twice.
  if (_bound || !_exitButton) return;
  _bound = true;
  _exitToken = _exitButton->onClick.AddListener([this] { ExitClicked.Raise(); });
}

void ThimblesMainUiView::OnDestroy() {
  if (_exitButton) _exitButton->onClick.RemoveListener(_exitToken);
  ExitClicked.Clear();
}

engine::Task<> ThimblesMainUiView::ShowChoiceText(bool show) { return Fade(_textCanvasGroup.get(), show); }

engine::Task<> ThimblesMainUiView::ShowChoiceExitButton(bool show) { return Fade(_exitButtonCanvasGroup.get(), show); }

engine::Task<> ThimblesMainUiView::Fade(engine::ui::CanvasGroup* target, bool show) {
  engine::Ref<engine::ui::CanvasGroup> group(target);
  if (!group) co_return;
  const float to = show ? 1.0f : 0.0f;
  const float from = group->alpha;
  // The tolerance is relative, 0.000001 for a fade from 0 to 1. A group already at its target
  // skips the frames but still gets its input flags below.
  if (std::fabs(from - to) > 1e-6f * std::max(std::fabs(from), std::fabs(to))) {
    float elapsed = 0;
    while (elapsed < kFadeSeconds) {
      engine::Wait frame = engine::NextFrame();
      co_await frame;
      if (!group) co_return;
      // Capped so a long frame cannot overshoot: two frames of 0.15 s give 0.15 and then 0.2, or
      // 75 and 100 percent of the way.
      elapsed = std::min(elapsed + engine::Time::deltaTime(), kFadeSeconds);
      group->alpha = from + (to - from) * (elapsed / kFadeSeconds);
    }
    group->alpha = to;
  }
  group->interactable = show;
  group->blocksRaycasts = show;
}

void ThimblesMainUiView::Hide() {
  for (engine::ui::CanvasGroup* group : {_textCanvasGroup.get(), _exitButtonCanvasGroup.get()}) {
    if (!group) continue;
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
}

}  // namespace Thimbles_MiniGame
