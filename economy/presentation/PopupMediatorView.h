#pragma once

#include <memory>

#include "economy/presentation/ResultViewData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/IMinigameResultPopup.h"

namespace engine {
class Animation;
namespace ui {
class Text;
}
}  // namespace engine
class RhombusBackgroundView;

// A short title popup between the steps of a result flow: it plays its start clip, lets the flow go on
// near the clip's end (or at a tap) and hides itself a little later in real time.
class PopupMediatorView : public engine::Component, public IMinigameWinBanner {
 public:
  engine::Ref<engine::Animation> _eventStartAnimation;
  engine::Ref<engine::ui::Text> _mediatrTitle;
  engine::Ref<engine::ui::Text> _currentMediatorTitle;
  engine::Ref<RhombusBackgroundView> _rhombusBackgroundView;
  float _waitPercent = 0.9f;
  float _waitHidePercent = 0.95f;
  // Off for one show: no clip is played and the view hides after a fixed delay; every show turns it on again.
  bool basicAnimation = true;

  // Ends at the first of: the wait share of the clip in scaled time, or a tap.
  engine::Task<> Show(ResultViewData visualData);
  engine::Task<> ShowAsync(ResultViewData visualData);
  engine::Task<> ShowBanner(const ResultViewData& viewData) override;
  void Hide();
  void ChangeStyle(const ResultViewData& visualData);

  static constexpr const char* TemplateName = "PopupMediatorView";
  static constexpr int SortingOrder = 945;
  // The content's mediator: a title on a rhombus background that pops in with a one-second start clip.
  static engine::Template MakeTemplate();

 private:
  engine::Task<> DelayedHide(float delay);
  engine::Task<> WaitForTap(engine::CancellationToken token);

  bool _skipRequested = false;
};
