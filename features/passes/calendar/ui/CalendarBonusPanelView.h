/*
 * Ties the scene objects of the calendar panel to a few painting calls and one outgoing click
 * stream. The day state is passed in with each call and not kept here, so a change shows only
 * after another UpdateView. Cell claims leave through the handle given to Initialize, claim-all
 * presses through ClaimAllButtonClicked.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/passes/BattlePassLineModel.h"
#include "features/passes/calendar/ui/CalendarBonusLineView.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class CanvasGroup;
class Image;
class ScrollRect;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class CalendarBonusClaimAllButton;
class CalendarBonusSliderView;

// The calendar screen's week panel: the two reward lines over the days reached, the step display, the
// day labels the scroll centres on, the claim-all button and the premium look.
class CalendarBonusPanelView : public engine::Component {
 public:
  // Order matters: UpdateView gives entry i the line model i, while Initialize looks up its
  // rewards by LineNumber().
  std::vector<engine::Ref<CalendarBonusLineView>> _calendarBonusLineViews;
  engine::Ref<engine::ui::CanvasGroup> _panelGroup;
  engine::Ref<engine::ui::Slider> _progressSlider;
  engine::Ref<engine::ui::Image> _sliderFillImage;
  engine::Ref<engine::ui::Text> _progressText;
  // Entry i shows i + 1, and its parent rect is the scroll target, so the list also bounds which
  // days can be scrolled to.
  std::vector<engine::Ref<engine::ui::Text>> _levelNumberTexts;
  engine::Ref<CalendarBonusSliderView> _sliderView;
  engine::Ref<CalendarBonusClaimAllButton> _calimAllButton;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  // Optional: when empty, the scroll rect's own content is used.
  engine::Ref<engine::RectTransform> _content;
  std::vector<engine::Ref<engine::GameObject>> _premiumObjects;
  std::vector<engine::Ref<engine::GameObject>> _normalObjects;
  engine::Color _premiumColor{1, 0.8f, 0.25f, 1};
  engine::Color _normalColor{0.35f, 0.8f, 0.4f, 1};

  // Has to precede UpdateView, because unbound line views have no cells to paint. The map's key is
  // the line number.
  void Initialize(CalendarBonusLineView::ClaimHandle claimHandle,
                  const std::map<std::int32_t, std::vector<CalendarBonusRewardModel>>& models);
  void UpdateView(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel, std::int32_t maxLevel,
                  bool isPremium);
  // Uses reachedLevel alone and repaints nothing, so the contents have to come from UpdateView.
  void ShowPanel(const std::vector<BattlePassLineModel>& lines, std::int32_t reachedLevel, std::int32_t maxLevel,
                 bool isPremium);
  void SetPremium(bool isPremium);
  void UpdateProgressSlider(std::int32_t reachedLevel, std::int32_t maxLevel, bool isPremium);
  // Centres the label of level index `index` (0-based) in the viewport as far as the content allows.
  void ScrollToCurrentItemNextFrame(std::int32_t index);

  engine::ui::ScrollRect* ScrollRect() const { return _scrollRect.get(); }
  // Can be subscribed to before Initialize, but emits only once Initialize has hooked up the
  // button.
  engine::rx::Observable<engine::rx::Unit> ClaimAllButtonClicked() { return _claimAllButtonClicked.AsObservable(); }
  const std::vector<engine::Ref<CalendarBonusLineView>>& CalendarBonusLineViews() const {
    return _calendarBonusLineViews;
  }
  CalendarBonusClaimAllButton* CalimAllButton() const { return _calimAllButton.get(); }

 protected:
  void OnDestroy() override;

 private:
  engine::rx::CompositeDisposable _subscriptions;
  engine::rx::Subject<engine::rx::Unit> _claimAllButtonClicked;
};
