/*
 * Colours the day steps for a given progress, slides the bar to it and pulses the steps that are
 * new since the last call. _currentProgress carries the count between calls, and SetProgress
 * updates it last because the loop compares against it.
 */
#include "features/passes/calendar/ui/CalendarBonusSliderView.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void CalendarBonusSliderView::SetProgress(std::int32_t progress, bool isPremium) {
  _currentProgress = std::clamp<std::int32_t>(_currentProgress, 0, static_cast<std::int32_t>(_progressIcons.size()));
  const engine::Color fill = isPremium ? _premiumColor : _reachedColor;
  if (_fillImage) _fillImage->SetColor(fill);
  // In the calendar's layout this is also the first step icon, so the loop below has the last
  // word: at progress 0 it ends in _notReachedColor.
  if (_firstFillImage) _firstFillImage->SetColor(fill);
  for (std::size_t i = 0; i < _progressIcons.size(); ++i) {
    const bool reached = static_cast<std::int32_t>(i) < progress;
    engine::ui::Text* text = i < _progressTexts.size() ? _progressTexts[i].get() : nullptr;
    if (text) text->SetColor(isPremium ? _premiumTextColor : (reached ? _reachedtextColor : _notReachedtextColor));
    engine::ui::Image* icon = _progressIcons[i].get();
    if (icon) icon->SetColor(!reached ? _notReachedColor : (isPremium ? _premiumColor : _reachedColor));
    // Going from 1 to 3 pulses indexes 1 and 2; a repeated 3 pulses none.
    if (reached && static_cast<std::int32_t>(i) >= _currentProgress) {
      AnimatePulse(icon ? &icon->rectTransform() : nullptr);
      AnimatePulse(text ? &text->rectTransform() : nullptr);
    }
  }
  if (_progressSlider)
    engine::tween::DOValue(*_progressSlider, static_cast<float>(progress), _sliderFillDuration)
        ->SetEase(engine::tween::Ease::OutQuad);
  _currentProgress = progress;
}

void CalendarBonusSliderView::AnimatePulse(engine::RectTransform* rect) {
  if (!rect) return;
  // Stops a pulse still running and undoes its half-grown scale, so the new one starts from 1.
  engine::tween::Kill(*rect);
  rect->SetLocalScale({1, 1, 1});
  auto pulse = engine::tween::MakeSequence();
  auto grow = engine::tween::DOScale(*rect, _pulseScale, _pulseDuration * 0.5f);
  grow->SetEase(engine::tween::Ease::OutQuad);
  auto back = engine::tween::DOScale(*rect, 1.0f, _pulseDuration * 0.5f);
  back->SetEase(engine::tween::Ease::InQuad);
  // Ties the whole sequence to the rect, so the Kill above can find it at the next pulse.
  pulse->SetTarget(*rect);
  pulse->Append(grow).Append(back);
}
